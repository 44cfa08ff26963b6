#pragma once
// The mailto link that hands a report to the user's mail program.

#include <QString>

namespace faultwise {

// Blanks as "%20", line ends (CR LF, or LF alone) as "%0A"; "%", "&", "#", "?", "+", "=", other control
// characters and non-ASCII characters (as UTF-8) percent-encoded, so no text can end a field or add one.
QString EncodeMailText(const QString& text);

// "mailto:<to>?subject=<subject>&body=Technical Support,%0A%0AI would like to submit the following error
// for your attention:%0A%0A<body>", subject and body encoded.
QString MailLink(const QString& to, const QString& subject, const QString& body);

} // namespace faultwise
