#pragma once
// The maker's addresses shown by the splash window and the about box, and where the XML parser is had.

#include <QString>

namespace shell_addresses {

inline const QString kWebAddress = QStringLiteral("https://www.brellwick.example/");
inline const QString kWebCaption = QStringLiteral("www.brellwick.example");
inline const QString kEmailAddress = QStringLiteral("mailto:support@brellwick.example");
inline const QString kEmailCaption = QStringLiteral("support@brellwick.example");
inline const QString kXmlParserDownload = QStringLiteral("https://www.brellwick.example/downloads/xml/");

} // namespace shell_addresses
