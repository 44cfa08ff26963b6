#pragma once
// The header and footer of the pages to come: the "left|centre|right" texts ("%d" the page number), their
// font and colour, and the flag. Each page records them as it begins and follows them while it is current;
// the engine sets them again at every page, so each setter tells whether the value changed at all.

#include "platform/printsurface/Document.h"

namespace platform {

class HeaderFooter {
public:
    const QString& Header() const { return m_header; }
    const QString& Footer() const { return m_footer; }
    const RunStyle& Style() const { return m_style; }
    bool Flag() const { return m_flag; }

    // True when the value changed.
    bool SetHeader(const QString& text) { return Change(m_header, text); }
    bool SetFooter(const QString& text) { return Change(m_footer, text); }
    bool SetFontName(const QString& name) { return Change(m_style.FontName, name); }
    bool SetFontSize(double points);      // above 0 and up to 2048, else VbError
    bool SetFontBold(bool bold) { return Change(m_style.Bold, bold); }
    bool SetFontItalic(bool italic) { return Change(m_style.Italic, italic); }
    bool SetFontUnderline(bool underline) { return Change(m_style.Underline, underline); }
    bool SetColor(OleColor color) { return Change(m_style.Color, color); }
    bool SetFlag(bool flag) { return Change(m_flag, flag); }

    // Into the current page, its style entered in document.
    void WriteTo(Page& page, Document& document) const;

private:
    template <typename Field, typename Value>
    static bool Change(Field& field, const Value& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    QString m_header, m_footer;
    RunStyle m_style{QStringLiteral("Arial"), 10};
    bool m_flag = false;
};

} // namespace platform
