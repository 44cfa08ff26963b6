/*
 * Exercises the building blocks of the COM layer in memory: identifiers as text, exceptions
 * carried as results, counted interface pointers, properties reached by name and saved control
 * state. A failure inside Guarded leaves both a result and a record on the thread, and the first
 * reader takes the record away, so the order of those calls decides what a later one sees. The
 * property bag is followed both ways, from typed values to design text and back, with the caller's
 * default deciding the type that is read.
 */
#include "platform/com/Dispatch.h"
#include "platform/com/PropertyBag.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::com;

namespace {

constexpr GUID kSample{0x17A81689, 0xB04C, 0x11D4, {0x84, 0x86, 0x00, 0x00, 0xE2, 0x04, 0x53, 0xC8}};

TEST(Guid, ParsesTheRegistryFormsAndFormatsUpperCaseInBraces)
{
    for (const char* text : {"{17A81689-B04C-11D4-8486-0000E20453C8}", "17a81689-b04c-11d4-8486-0000e20453c8",
                             "  {17a81689-B04C-11d4-8486-0000E20453c8}\t"}) {
        const std::optional<GUID> parsed = GUID::Parse(QString::fromLatin1(text));
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, kSample) << text;
    }
    EXPECT_EQ(kSample.ToString(), QStringLiteral("{17A81689-B04C-11D4-8486-0000E20453C8}"));
    // In order: empty, no closing brace, one digit short, a hyphen moved to the end so that the
    // length still fits, a letter beyond F, and text after the brace.
    for (const char* text : {"", "{17A81689-B04C-11D4-8486-0000E20453C8", "17A81689-B04C-11D4-8486-0000E20453C", "{17A81689B04C-11D4-8486-0000E20453C8-}",
                             "{17A81689-B04C-11D4-8486-0000E20453CG}", "{17A81689-B04C-11D4-8486-0000E20453C8}x"})
        EXPECT_FALSE(GUID::Parse(QString::fromLatin1(text))) << text;
    // The last two digits are Arabic-Indic, which Unicode counts as decimal digits, so a parser
    // built on QChar::isDigit would let them through.
    EXPECT_FALSE(GUID::Parse(QStringLiteral("{17A81689-B04C-11D4-8486-0000E20453\u0663\u0664}")));
    EXPECT_LT(GUID_NULL, kSample);
}

TEST(Results, ErrorNumbersTravelAsResultsWithTheThreadsErrorRecord)
{
    // 0x17C is 380: the error number sits in the low word, under 0x800A0000.
    EXPECT_EQ(ErrorNumberToHResult(380), HRESULT(0x800A017C));
    EXPECT_EQ(HResultToErrorNumber(HRESULT(0x800A017C)), 380);
    EXPECT_EQ(HResultToErrorNumber(REGDB_E_CLASSNOTREG), 429);
    EXPECT_EQ(ErrorNumberToHResult(platform::vbObjectError + 5), platform::vbObjectError + 5);

    const HRESULT hr = Guarded(QStringLiteral("Probe"), [] { throw platform::VbError(380, QStringLiteral("Jumpwire.Style"), QStringLiteral("Illegal Property Value")); });
    try {
        ThrowIfFailed(hr);
        ADD_FAILURE();
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 380);
        EXPECT_EQ(error.Source, QStringLiteral("Jumpwire.Style"));
        EXPECT_EQ(error.Description, QStringLiteral("Illegal Property Value"));
    }
    // The record went with the first reader; a result without one gets its standard error.
    EXPECT_EQ(ErrorOf(hr).Description, platform::StandardErrorDescription(380));

    // A standard exception carries no source, so the name given to Guarded becomes the source and
    // what() the description. The VbError above kept its own source instead.
    const HRESULT other = Guarded(QStringLiteral("Probe.Run"), [] { throw std::runtime_error("broken"); });
    const platform::VbError mapped = ErrorOf(other);
    EXPECT_EQ(mapped.Source, QStringLiteral("Probe.Run"));
    EXPECT_EQ(mapped.Description, QStringLiteral("broken"));
    EXPECT_EQ(ErrorOf(Guarded(QString(), [] { throw std::bad_alloc(); })).Number, 7);
    // What is thrown need not be a std::exception; an int ends as E_UNEXPECTED. A result returned
    // normally passes through as it is, even S_FALSE, a success code other than S_OK.
    EXPECT_EQ(Guarded(QString(), [] { throw 42; }), E_UNEXPECTED);
    EXPECT_EQ(Guarded(QString(), [] { return S_FALSE; }), S_FALSE);
}

struct IProbe : IUnknown {
    static constexpr IID iid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    using BaseInterface = IUnknown;
    virtual int Value() noexcept = 0;
};
struct IProbeMore : IProbe {
    // Differs from IProbe's identifier in the last byte alone, 12 against 11, so a lookup has to
    // compare the whole value to tell them apart.
    static constexpr IID iid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 12}};
    using BaseInterface = IProbe;
};

struct IOther : IUnknown {
    static constexpr IID iid{9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}};
};

// Lists IProbeMore but not IProbe, so a query for IProbe has to succeed through the base.
// Constructor and destructor write to the caller's flag, which must therefore outlive the object.
class CountedProbe : public ComObject<IProbeMore, IDispatch> {
public:
    explicit CountedProbe(bool* alive) : m_alive(alive) { *m_alive = true; }
    ~CountedProbe() override { *m_alive = false; }
    int Value() noexcept override { return 7; }
    HRESULT Invoke(const QString&, DispatchKind, QVariantList&, QVariant*) noexcept override { return E_NOTIMPL; }

private:
    bool* m_alive;
};

TEST(References, CountedPointersShareAnObjectAndItsInterfacesUntilTheLastGoes)
{
    bool alive = false;
    {
        ComPtr<CountedProbe> object = MakeObject<CountedProbe>(&alive);
        ComPtr<IProbe> base = object.As<IProbe>();
        ComPtr<IDispatch> dispatch = object.As<IDispatch>();
        ASSERT_TRUE(base);
        ASSERT_TRUE(dispatch);
        EXPECT_EQ(base->Value(), 7);
        // IUnknown is a base twice over, through IProbeMore and through IDispatch, so the cast
        // must name a path. The query has to give the one of the first listed interface, since COM
        // tells objects apart by their IUnknown address.
        EXPECT_EQ(object.As<IUnknown>().Get(), static_cast<IUnknown*>(static_cast<IProbeMore*>(object.Get())));
        EXPECT_FALSE(object.As<IOther>());
        // base and dispatch still hold the object; it goes when the block ends and releases them.
        object.Reset();
        EXPECT_TRUE(alive);
    }
    EXPECT_FALSE(alive);
}

TEST(ObjectDispatch, ReadsAndWritesAnObjectsPropertiesByNameWithoutRegardToCase)
{
    QObject app;
    app.setObjectName(QStringLiteral("App"));
    app.setProperty("EXEName", QStringLiteral("Quillery"));
    ComPtr<IDispatch> dispatch = ObjectDispatch::Create(&app);
    EXPECT_EQ(GetProperty(dispatch.Get(), QStringLiteral("exename")).toString(), QStringLiteral("Quillery"));
    EXPECT_EQ(GetProperty(dispatch.Get(), QStringLiteral("objectName")).toString(), QStringLiteral("App"));
    PutProperty(dispatch.Get(), QStringLiteral("EXEName"), QStringLiteral("Other"));
    EXPECT_EQ(app.property("EXEName").toString(), QStringLiteral("Other"));
    try {
        GetProperty(dispatch.Get(), QStringLiteral("Revision"));
        ADD_FAILURE();
    } catch (const platform::VbError& error) {
        EXPECT_EQ(error.Number, 438);
        EXPECT_EQ(error.Description, QStringLiteral("Object doesn't support this property or method"));
    }
}

TEST(PropertyBag, OmitsDefaultsAndKeepsTheWritingOrder)
{
    QFont ambient(QStringLiteral("DejaVu Sans"));
    ambient.setPointSizeF(8.25);
    QFont bold = ambient;
    bold.setBold(true);

    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Jumpwire1"), QStringLiteral("Jumpwire1"));
    // Caption, Font, BackColor and Picture equal their defaults and are left out, two null pixmaps
    // counting as equal. Hover is false against a default of true, so it is kept.
    bag.WriteProperty(QStringLiteral("Font"), ambient, ambient);
    bag.WriteProperty(QStringLiteral("URL"), QStringLiteral("mailto:a@b\nc"), QString());
    bag.WriteProperty(QStringLiteral("BackColor"), quint32(0x8000000F), quint32(0x8000000F));
    bag.WriteProperty(QStringLiteral("ForeColor"), quint32(0x800000), quint32(0x80000012));
    bag.WriteProperty(QStringLiteral("Hover"), false, true);
    bag.WriteProperty(QStringLiteral("Picture"), QPixmap(), QPixmap());
    bag.WriteProperty(QStringLiteral("Title"), bold, ambient);
    EXPECT_EQ(bag.Names(), (QStringList{QStringLiteral("URL"), QStringLiteral("ForeColor"), QStringLiteral("Hover"), QStringLiteral("Title")}));

    // Rewriting keeps the place; rewriting the default removes it.
    bag.WriteProperty(QStringLiteral("url"), QStringLiteral("https://x/"), QString());
    bag.WriteProperty(QStringLiteral("Hover"), true, true);
    EXPECT_EQ(bag.Names(), (QStringList{QStringLiteral("URL"), QStringLiteral("ForeColor"), QStringLiteral("Title")}));

    const PropertyBag loaded = PropertyBag::FromDesignText(bag.Text());
    EXPECT_EQ(loaded, bag);
    EXPECT_EQ(loaded.ReadProperty(QStringLiteral("URL"), QString()).toString(), QStringLiteral("https://x/"));
    EXPECT_EQ(loaded.ReadProperty(QStringLiteral("ForeColor"), quint32(0)).toUInt(), 0x800000u);
    EXPECT_EQ(loaded.ReadProperty(QStringLiteral("Title"), ambient).value<QFont>(), bold);
    // Caption was never stored and Hover was removed, so reading gives back the default passed in.
    // It has to be the one the writer used, or the value changes on loading.
    EXPECT_EQ(loaded.ReadProperty(QStringLiteral("Caption"), QStringLiteral("Jumpwire1")).toString(), QStringLiteral("Jumpwire1"));
    EXPECT_EQ(loaded.ReadProperty(QStringLiteral("Hover"), true).toBool(), true);
}

TEST(PropertyBag, ReadsDesignTextInTheTypeOfTheDefault)
{
    // The bag sees a backslash with an n, and two backslashes, and turns them into a line end and
    // a single backslash. The lines without an equals sign or without a name are skipped, which
    // leaves eight names, and the carriage return at the end must not spoil Hover's value.
    const PropertyBag bag = PropertyBag::FromDesignText(QStringLiteral(
        "Caption=Line one\\nline two \\\\ end\nBackColor=&H8000000F&\nEnabled=False\nStyle=1\nAlignment=2\nSize=9.75\n"
        "Font=MS Sans Serif,8.25\nno equals sign\n=nameless\nHover=-1\r\n"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Caption"), QString()).toString(), QStringLiteral("Line one\nline two \\ end"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("BackColor"), quint32(0)).toUInt(), 0x8000000Fu);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool(), false);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Hover"), false).toBool(), true);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Style"), qint32(0)).toInt(), 1);
    // Wrapped as qint16 so that the variant's type is Short; a plain 0 would ask for an int.
    const QVariant alignment = bag.ReadProperty(QStringLiteral("Alignment"), QVariant::fromValue(qint16(0)));
    EXPECT_EQ(alignment.typeId(), QMetaType::Short);
    EXPECT_EQ(alignment.value<qint16>(), 2);
    EXPECT_DOUBLE_EQ(bag.ReadProperty(QStringLiteral("Size"), 0.0).toDouble(), 9.75);
    const QFont font = bag.ReadProperty(QStringLiteral("Font"), QFont()).value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
    EXPECT_EQ(bag.Names().size(), 8);
    // Unreadable numbers fall back to the default.
    EXPECT_EQ(PropertyBag::FromText(QStringLiteral("blue"), qint32(5)).toInt(), 5);

    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString text = PropertyBag::ToText(QPixmap::fromImage(image));
    // A pixmap may hold its pixels in another format than the image it came from, hence the
    // conversion before comparing.
    EXPECT_EQ(PropertyBag::FromText(text, QPixmap()).value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32), image);
}

} // namespace
