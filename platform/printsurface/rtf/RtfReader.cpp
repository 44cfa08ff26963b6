/*
 * Turns RTF source into paragraphs of formatted runs in a single forward pass. Read hands each
 * character, brace or control to its own method; braces push and pop the group state, which holds
 * the formatting and the destination that decides whether text goes to the body, the font table,
 * the colour table or nowhere. Escaped bytes gather in a buffer and are decoded together, so
 * whatever changes the group state or adds text flushes them first. Font and colour tables must
 * come before the text that uses them, because formats are resolved as text is appended.
 */
#include "platform/printsurface/rtf/RtfReader.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace platform::rtf {
namespace {

using namespace Qt::StringLiterals;

constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;        // 1638 points: larger sizes are damage, not design
constexpr int kDefaultCodePage = 1252;

enum class Destination { Text, Skip, FontTable, ColorTable };

// The part of the state that braces scope: OpenGroup saves a copy and CloseGroup puts it back, so
// a nested group inherits everything, a skipped destination included. Font and colour are kept as
// table numbers and looked up only when text is appended.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;                          // -1: the document's default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    int color = 0;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString name;
    int codePage = 0;                       // 0: the document's code page
};

// Destinations whose text is not part of the document body.
const QSet<QString>& SkippedDestinations()
{
    // A field's instruction is listed but its result (fldrslt) is not, so a field shows the text
    // it last produced. falt must be here to keep alternative names out of the font name being
    // collected.
    static const QSet<QString> names{
        u"stylesheet"_s, u"info"_s, u"pict"_s, u"object"_s, u"header"_s, u"headerl"_s,
        u"headerr"_s, u"headerf"_s, u"footer"_s, u"footerl"_s, u"footerr"_s, u"footerf"_s,
        u"footnote"_s, u"annotation"_s, u"atnid"_s, u"atnauthor"_s, u"fldinst"_s,
        u"listtable"_s, u"listoverridetable"_s, u"revtbl"_s, u"rsidtbl"_s, u"filetbl"_s,
        u"falt"_s, u"panose"_s, u"xe"_s, u"tc"_s, u"txe"_s, u"bkmkstart"_s, u"bkmkend"_s,
        u"template"_s, u"docvar"_s, u"themedata"_s, u"colorschememapping"_s,
        u"latentstyles"_s, u"datastore"_s, u"generator"_s, u"pgdsctbl"_s, u"xmlnstbl"_s,
        u"mmathPr"_s, u"pn"_s, u"pntxta"_s, u"pntxtb"_s, u"result"_s,
    };
    return names;
}

// Words that stand for one character of text.
const QHash<QString, QChar>& SymbolWords()
{
    // With cell as a tab and row ending the paragraph in DocumentWord, a table row reads as one
    // tabbed line: A\cell B\cell\row gives "A", tab, "B", tab.
    static const QHash<QString, QChar> symbols{
        {u"tab"_s, u'\t'},          {u"line"_s, u'\n'},         {u"cell"_s, u'\t'},
        {u"emdash"_s, QChar(0x2014)}, {u"endash"_s, QChar(0x2013)}, {u"bullet"_s, QChar(0x2022)},
        {u"lquote"_s, QChar(0x2018)}, {u"rquote"_s, QChar(0x2019)},
        {u"ldblquote"_s, QChar(0x201C)}, {u"rdblquote"_s, QChar(0x201D)},
        {u"emspace"_s, QChar(0x2003)}, {u"enspace"_s, QChar(0x2002)}, {u"qmspace"_s, QChar(0x2005)},
    };
    return symbols;
}

bool IsUnderlineWord(QStringView word)
{
    // The listed styles all come out as the same underline, since CharFormat holds just a flag.
    static const QSet<QString> words{
        u"ul"_s, u"uld"_s, u"uldb"_s, u"uldash"_s, u"uldashd"_s, u"uldashdd"_s, u"ulhwave"_s,
        u"ulldash"_s, u"ulth"_s, u"ulthd"_s, u"ulthdash"_s, u"ulthdashd"_s, u"ulthdashdd"_s,
        u"ulthldash"_s, u"ululdbwave"_s, u"ulw"_s, u"ulwave"_s,
    };
    return words.contains(word.toString());
}

int CodePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 850;
    default: return 0;                      // ANSI, default and symbol: the document's code page
    }
}

// The names are tried in order until Qt knows one: 850 gives windows-850, then cp850, then IBM850.
// Which are known depends on the converters Qt was built with.
QList<QByteArray> CodePageNames(int codePage)
{
    switch (codePage) {
    case 932: return {"Shift_JIS"};
    case 936: return {"GBK"};
    case 949: return {"windows-949", "EUC-KR"};
    case 950: return {"Big5"};
    case 10000: return {"macintosh"};
    case 65001: return {"UTF-8"};
    default:
        return {"windows-" + QByteArray::number(codePage), "cp" + QByteArray::number(codePage),
                "IBM" + QByteArray::number(codePage)};
    }
}

// Decoders by code page, made once; an unknown code page reads as the Western one.
class CodePages {
public:
    QString Decode(int codePage, const QByteArray& bytes)
    {
        QStringDecoder* decoder = Find(codePage);
        if (!decoder)
            decoder = Find(kDefaultCodePage);
        if (!decoder)
            return QString::fromLatin1(bytes);
        // A decoder is used again for later runs, and a lead byte left without its trail byte at
        // the end of one run must not join the first byte of the next.
        decoder->resetState();
        return decoder->decode(bytes);
    }

private:
    QStringDecoder* Find(int codePage)
    {
        auto it = decoders_.find(codePage);
        if (it == decoders_.end()) {
            std::unique_ptr<QStringDecoder> found;
            for (const QByteArray& name : CodePageNames(codePage)) {
                auto decoder = std::make_unique<QStringDecoder>(name.constData());
                if (decoder->isValid()) {
                    found = std::move(decoder);
                    break;
                }
            }
            // A failed search is stored as null too, so the names of an unknown code page are
            // tried only once.
            it = decoders_.emplace(codePage, std::move(found)).first;
        }
        return it->second.get();
    }

    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

// Good for one Read, since the position is not reset and the document is moved out. It keeps only
// a view, so the input must outlive it.
class Reader {
public:
    explicit Reader(QStringView input) : in_(input) {}

    Document Read()
    {
        while (pos_ < in_.size()) {
            const QChar c = in_[pos_++];
            if (c == u'\\')
                ReadControl();
            else if (c == u'{')
                OpenGroup();
            else if (c == u'}')
                CloseGroup();
            else if (c.unicode() >= 0x20 || c == u'\t')
                Character(c);      // raw line ends are the file's layout, not text
        }
        // Bytes may still wait for decoding at the end, and the last paragraph may have no \par;
        // without these two steps both would be lost.
        FlushBytes();
        if (!current_.runs.isEmpty())
            EndParagraph();
        return std::move(document_);
    }

private:
    void OpenGroup()
    {
        // Bytes seen so far belong to the outer group, and a fallback does not reach across a
        // brace.
        FlushBytes();
        fallbackLeft_ = 0;
        stack_.append(state_);
    }

    void CloseGroup()
    {
        FlushBytes();
        fallbackLeft_ = 0;
        // Stores an entry that lacks its closing semicolon. After a complete entry the pending
        // name is already empty, and CommitFont then stores nothing.
        if (state_.destination == Destination::FontTable)
            CommitFont();
        if (stack_.isEmpty())
            return;                         // a stray closing brace: nothing to close
        state_ = stack_.takeLast();
    }

    void ReadControl()
    {
        if (pos_ >= in_.size())
            return;
        const QChar c = in_[pos_];
        if (!IsAsciiLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && pos_ - start < 32 && IsAsciiLetter(in_[pos_]))
            ++pos_;
        const QStringView word = in_.sliced(start, pos_ - start);
        std::optional<int> parameter = ReadParameter();
        // One space after the word or its number belongs to the control: "\b text" turns bold on
        // and adds "text" without a leading space. A second space would be text.
        if (pos_ < in_.size() && in_[pos_] == u' ')
            ++pos_;
        ControlWord(word, parameter);
    }

    std::optional<int> ReadParameter()
    {
        // A minus with no digit after it is left in place and read as text.
        const bool negative = pos_ < in_.size() && in_[pos_] == u'-'
            && pos_ + 1 < in_.size() && in_[pos_ + 1].isDigit();
        if (negative)
            ++pos_;
        if (pos_ >= in_.size() || !IsAsciiDigit(in_[pos_]))
            return std::nullopt;
        qint64 value = 0;
        int digits = 0;
        while (pos_ < in_.size() && IsAsciiDigit(in_[pos_])) {
            // Ten digits fit easily in 64 bits; further ones are consumed but not counted, so
            // 99999999999 becomes 9999999999 and is then capped at 2147483647.
            if (digits++ < 10)
                value = value * 10 + (in_[pos_].unicode() - u'0');
            ++pos_;
        }
        value = std::min<qint64>(value, std::numeric_limits<int>::max());
        return int(negative ? -value : value);
    }

    void ControlSymbol(QChar c)
    {
        // Hex bytes must get past the flush below, or the two halves of a double-byte character
        // would be decoded apart.
        if (c == u'\'') {
            ReadHexByte();
            return;
        }
        FlushBytes();
        if (c == u'*') {
            // \* marks a destination that readers may ignore. Here the rest of the group is
            // skipped whatever word follows, until the closing brace restores the outer state.
            state_.destination = Destination::Skip;
            return;
        }
        if (ConsumeFallback())
            return;
        switch (c.unicode()) {
        case u'\\': case u'{': case u'}': Character(c); break;
        case u'~': Character(QChar(0x00A0)); break;
        case u'_': Character(QChar(0x2011)); break;
        // A backslash before a raw line end means \par. In a CR LF pair the CR makes the paragraph
        // and Read drops the LF.
        case u'\r': case u'\n': ControlWord(u"par", std::nullopt); break;
        default: break;                     // optional hyphen, index marks: no text
        }
    }

    void ReadHexByte()
    {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const int digit = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
            if (digit < 0)
                return;                     // damaged escape: dropped
            value = value * 16 + digit;
            ++pos_;
        }
        if (ConsumeFallback() || state_.destination == Destination::Skip)
            return;
        pendingBytes_.append(char(value));
    }

    void ControlWord(QStringView word, std::optional<int> parameter)
    {
        FlushBytes();
        // Must come before the Skip test: binary data in a skipped picture may hold braces and
        // backslashes that would upset the group nesting. The jump stops at the end of the input.
        if (word == u"bin") {
            pos_ = std::min(in_.size(), pos_ + std::max(0, parameter.value_or(0)));
            return;
        }
        if (state_.destination == Destination::Skip)
            return;
        // A whole control word counts as one fallback character and then has no other effect.
        if (ConsumeFallback())
            return;
        if (word == u"u") {
            if (parameter && *parameter >= -32768 && *parameter <= 65535) {
                Character(QChar(char16_t(*parameter < 0 ? *parameter + 65536 : *parameter)));
                // Set only after Character, which would otherwise take the new character itself
                // for a fallback and drop it.
                fallbackLeft_ = state_.unicodeSkip;
            }
            return;
        }
        if (word == u"fonttbl") {
            state_.destination = Destination::FontTable;
            return;
        }
        if (word == u"colortbl") {
            state_.destination = Destination::ColorTable;
            return;
        }
        // Tested before the table branches, so that a falt or panose group inside the font table
        // switches to Skip and its text stays out of the font name.
        if (SkippedDestinations().contains(word.toString())) {
            state_.destination = Destination::Skip;
            return;
        }
        if (state_.destination == Destination::FontTable) {
            FontTableWord(word, parameter);
            return;
        }
        if (state_.destination == Destination::ColorTable) {
            ColorTableWord(word, parameter);
            return;
        }
        DocumentWord(word, parameter);
    }

    void FontTableWord(QStringView word, std::optional<int> parameter)
    {
        if (word == u"f") {
            // Entries may follow one another without braces, so a new number first stores the
            // entry before it. The number has to come before the name ends, since CommitFont drops
            // a name that has no number.
            CommitFont();
            fontNumber_ = parameter.value_or(0);
        } else if (word == u"fcharset") {
            pendingFont_.codePage = CodePageOfCharset(parameter.value_or(0));
        } else if (word == u"cpg") {
            pendingFont_.codePage = parameter.value_or(0);
        }
    }

    void ColorTableWord(QStringView word, std::optional<int> parameter)
    {
        const int value = std::clamp(parameter.value_or(0), 0, 255);
        if (word == u"red")
            red_ = value;
        else if (word == u"green")
            green_ = value;
        else if (word == u"blue")
            blue_ = value;
        else
            return;
        colorGiven_ = true;
    }

    void DocumentWord(QStringView word, std::optional<int> parameter)
    {
        // A toggle without a number is on, so \b starts bold and \b0 ends it.
        const bool on = parameter.value_or(1) != 0;
        // \par ends even an empty paragraph, which keeps blank lines; \sect and \page end only a
        // paragraph that has runs.
        if (word == u"par" || word == u"row") {
            EndParagraph();
        } else if (word == u"sect") {
            if (!current_.runs.isEmpty())
                EndParagraph();
        } else if (word == u"page") {
            if (!current_.runs.isEmpty())
                EndParagraph();
            // Set after the paragraph before it has ended, so the flag waits for the next one: in
            // A\page B\par, A ends without a break and B gets pageBreakBefore.
            pageBreakPending_ = true;
        } else if (auto symbol = SymbolWords().constFind(word.toString()); symbol != SymbolWords().constEnd()) {
            Character(*symbol);
        } else if (word == u"b") {
            state_.bold = on;
        } else if (word == u"i") {
            state_.italic = on;
        } else if (IsUnderlineWord(word)) {
            state_.underline = on;
        } else if (word == u"ulnone") {
            state_.underline = false;
        } else if (word == u"v") {
            state_.hidden = on;
        } else if (word == u"f") {
            state_.font = parameter.value_or(0);
        } else if (word == u"fs") {
            const int halfPoints = parameter.value_or(kDefaultHalfPoints);
            // Sizes come in half points: \fs25 is 12.5 points. Zero and negative values give the
            // default of 24, which is 12 points.
            state_.halfPoints = halfPoints > 0 ? std::min(halfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
        } else if (word == u"cf") {
            state_.color = parameter.value_or(0);
        } else if (word == u"plain") {
            state_.font = -1;
            state_.halfPoints = kDefaultHalfPoints;
            state_.bold = state_.italic = state_.underline = state_.hidden = false;
            state_.color = 0;
        } else if (word == u"uc") {
            state_.unicodeSkip = std::max(0, parameter.value_or(1));
        } else if (word == u"deff") {
            defaultFont_ = parameter.value_or(0);
        } else if (word == u"ansicpg") {
            codePage_ = parameter.value_or(kDefaultCodePage);
        } else if (word == u"mac") {
            codePage_ = 10000;
        } else if (word == u"pc") {
            codePage_ = 437;
        } else if (word == u"pca") {
            codePage_ = 850;
        }
    }

    void Character(QChar c)
    {
        // Bytes escaped earlier stand earlier in the text, so they are decoded before this
        // character is added.
        FlushBytes();
        if (ConsumeFallback())
            return;
        switch (state_.destination) {
        case Destination::Text:
            AppendText(QString(c));
            break;
        case Destination::FontTable:
            if (c == u';')
                CommitFont();
            else
                pendingFont_.name += c;
            break;
        case Destination::ColorTable:
            if (c == u';')
                CommitColor();
            break;
        case Destination::Skip:
            break;
        }
    }

    // After \uN the next characters are the fallback for readers without Unicode.
    bool ConsumeFallback()
    {
        if (fallbackLeft_ <= 0)
            return false;
        --fallbackLeft_;
        return true;
    }

    // The bytes are decoded as one run because a character can span two escapes: in code page 932
    // \'82\'a0 is the single character U+3042. The font in force decides the code page, so callers
    // must flush before they change the state.
    void FlushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        const QByteArray bytes = std::exchange(pendingBytes_, {});
        if (state_.destination == Destination::Text)
            AppendText(codePages_.Decode(CurrentCodePage(), bytes));
        else if (state_.destination == Destination::FontTable)
            pendingFont_.name += codePages_.Decode(pendingFont_.codePage ? pendingFont_.codePage : codePage_, bytes);
    }

    int CurrentCodePage() const
    {
        // The font's own code page wins over the document's. A font that is not in the table, or
        // has 0 there, leaves it to the document.
        const auto font = fonts_.constFind(state_.font >= 0 ? state_.font : defaultFont_);
        if (font != fonts_.constEnd() && font->codePage != 0)
            return font->codePage;
        return codePage_;
    }

    void CommitFont()
    {
        const QString name = pendingFont_.name.trimmed();
        // Text found between entries has no number and is dropped here; an entry without a name is
        // not stored either.
        if (fontNumber_ >= 0 && !name.isEmpty())
            fonts_.insert(fontNumber_, FontEntry{name, pendingFont_.codePage});
        pendingFont_ = FontEntry{};
        fontNumber_ = -1;
    }

    void CommitColor()
    {
        // An entry without components is the automatic colour, yet it takes a place, because \cf
        // counts positions: ;\red255\green0\blue0; makes 0 automatic and 1 red.
        colors_.append(colorGiven_ ? std::optional<OleColor>(RGB(red_, green_, blue_)) : std::nullopt);
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    CharFormat CurrentFormat() const
    {
        CharFormat format;
        // A number missing from the font table gives an empty name, and a colour index outside the
        // table leaves the colour unset.
        format.fontName = fonts_.value(state_.font >= 0 ? state_.font : defaultFont_).name;
        format.fontSize = state_.halfPoints / 2.0;
        format.bold = state_.bold;
        format.italic = state_.italic;
        format.underline = state_.underline;
        if (state_.color >= 0 && state_.color < colors_.size())
            format.color = colors_[state_.color];
        return format;
    }

    void AppendText(const QString& text)
    {
        if (text.isEmpty() || state_.hidden)
            return;
        const CharFormat format = CurrentFormat();
        // Plain characters arrive one at a time; joining them while the format stays equal makes
        // one run of them instead of one run each.
        if (!current_.runs.isEmpty() && current_.runs.last().format == format)
            current_.runs.last().text += text;
        else
            current_.runs.append(Run{text, format});
    }

    void EndParagraph()
    {
        current_.pageBreakBefore = std::exchange(pageBreakPending_, false);
        document_.paragraphs.append(std::exchange(current_, Paragraph{}));
    }

    static bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    static bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    static int HexValue(QChar c)
    {
        if (IsAsciiDigit(c))
            return c.unicode() - u'0';
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        return -1;
    }

    QStringView in_;
    qsizetype pos_ = 0;
    GroupState state_;
    QList<GroupState> stack_;
    // Fallback characters still to be dropped. Kept out of GroupState because a brace ends the
    // fallback and must not bring an old count back.
    int fallbackLeft_ = 0;
    QByteArray pendingBytes_;
    int codePage_ = kDefaultCodePage;
    CodePages codePages_;

    QMap<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = -1;
    FontEntry pendingFont_;

    QList<std::optional<OleColor>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;

    Document document_;
    Paragraph current_;
    bool pageBreakPending_ = false;
};

} // namespace

Document ReadRtf(QStringView rtf)
{
    return Reader(rtf).Read();
}

} // namespace platform::rtf
