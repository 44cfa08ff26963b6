#pragma once
// The library's two addresses: where reports are mailed, and the maker's web site.

#include <QString>

namespace faultwise {

inline const QString kSupportAddress = QStringLiteral("support@brellwick.example");
inline const QString kWebSiteUrl = QStringLiteral("https://www.brellwick.example/");

} // namespace faultwise
