/*
 * Checks object creation through the registry and the hosting of controls in a window, both with a
 * small probe library. Activation registers that library before each test and removes it
 * afterwards. ActivationAcrossRoots places a broken user registration in front of a working
 * installation one to test the fallback between them. Hosting builds on Activation and adds a
 * window with a ControlHost, whose control is created only when a test loads it from the design
 * properties.
 */
#include "ComRegistration.h"
#include "EnvironmentScope.h"
#include "ProbeControl.h"

#include "platform/com/Activation.h"
#include "platform/com/ControlHost.h"
#include "platform/com/Dispatch.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryLocations.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

using namespace platform::com;

namespace {

class Activation : public testing::Test {
protected:
    void SetUp() override
    {
        const HRESULT hr = RegisterLibrary(library);
        ASSERT_EQ(hr, S_OK) << ErrorOf(hr).what();
    }
    // The result is ignored because some tests have already unregistered the library themselves.
    void TearDown() override { UnregisterLibrary(library); }

    // Gives the error number that creation failed with, or 0 when it succeeded.
    static qint32 CreationError(const QString& progIdOrClsid)
    {
        try {
            CreateObject(progIdOrClsid);
        } catch (const platform::VbError& error) {
            return error.Number;
        }
        return 0;
    }

    const QString library = testing_support::BuildLibraryPath(QStringLiteral("ComProbe"));
};

// After unregistering, a known name, its identifier, an unknown name and an empty string all end
// in the same error 429, so a caller needs to handle only one number.
TEST_F(Activation, CreatesARegisteredClassByProgIdOrIdentifierUntilItIsUnregistered)
{
    EXPECT_TRUE(CreateObject(kProbeProgId).As<IControl>());
    EXPECT_TRUE(CreateObject(kClsidProbe.ToString()).As<IControl>());
    EXPECT_TRUE(CreateInstance<IDispatch>(kClsidProbe));

    ASSERT_EQ(UnregisterLibrary(library), S_OK);
    EXPECT_EQ(CreationError(kProbeProgId), 429);
    EXPECT_EQ(CreationError(kClsidProbe.ToString()), 429);
    EXPECT_EQ(CreationError(QStringLiteral("No.Such.Class")), 429);
    EXPECT_EQ(CreationError(QString()), 429);
}

// The second Get must return the very same factory pointer. Having handed it out before does not
// make it valid for good: once the class is unregistered, Get fails and leaves the caller's
// pointer null. The test never releases the factories it gets from the holder.
TEST_F(Activation, AHeldClassObjectIsTheClasssAndFailsOnceTheClassIsUnregistered)
{
    ClassObjectHolder holder(kClsidProbe);
    IClassFactory* first = nullptr;
    ASSERT_EQ(holder.Get(&first), S_OK);
    ComPtr<IUnknown> object;
    ASSERT_EQ(first->CreateInstance(nullptr, IControl::iid, object.PutVoid()), S_OK);
    IClassFactory* again = nullptr;
    ASSERT_EQ(holder.Get(&again), S_OK);
    EXPECT_EQ(again, first);

    ASSERT_EQ(UnregisterLibrary(library), S_OK);
    IClassFactory* gone = nullptr;
    const HRESULT hr = holder.Get(&gone);
    EXPECT_TRUE(FAILED(hr));
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(ErrorOf(hr).Number, 429);
}

// The probe's library as the user's classes register it.
void SetUserServer(const QString& path)
{
    platform::HKEY key = 0;
    ASSERT_EQ(platform::RegCreateKeyEx(platform::HKEY_CLASSES_ROOT,
                                       QStringLiteral("CLSID\\") + kClsidProbe.ToString() + QStringLiteral("\\InprocServer32"),
                                       platform::KEY_ALL_ACCESS, &key),
              platform::ERROR_SUCCESS);
    platform::RegSetValueEx(key, QString(), platform::REG_SZ, path.toUtf8());
    platform::RegCloseKey(key);
}

// Why the probe cannot be created.
platform::VbError CreationFailure()
{
    // Goes straight to CoCreateInstance and turns its result into an error object, because the
    // tests need the description as well as the number: 429 alone does not tell which path was
    // refused or why.
    ComPtr<IUnknown> object;
    const HRESULT hr = CoCreateInstance(kClsidProbe, IUnknown::iid, object.PutVoid());
    EXPECT_TRUE(FAILED(hr));
    return ErrorOf(hr);
}

// Overwrites the good registration with a bare file name. The number is the usual 429, and only
// the description tells this case from a class that is not registered.
TEST_F(Activation, ARegisteredPathMustBeAbsolute)
{
    SetUserServer(QStringLiteral("libComProbe.so"));
    const platform::VbError error = CreationFailure();
    EXPECT_EQ(error.Number, 429);
    EXPECT_TRUE(error.Description.contains(QStringLiteral("not absolute"))) << error.what();
}

// The user's registration of the probe names a library that is gone; the installation's names the real one.
class ActivationAcrossRoots : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_installation.isValid());
        // The installation directory is named and the scope set before RegisterLibrary, so that
        // the working registration goes into the temporary directory. The registry is then
        // reloaded, and the user's broken path is written last.
        m_environment.emplace(std::initializer_list<std::pair<const char*, QString>>{
            {"BRELLWICK_INSTALLATION_DIR", m_installation.path()}});
        platform::SetRegistrationScope(platform::RegistrationScope::Installation, m_installation.path());
        ASSERT_EQ(RegisterLibrary(library), S_OK);
        platform::ReloadRegistryConfiguration();
        SetUserServer(QStringLiteral("/nonexistent/libComProbe.so"));
    }

    void TearDown() override
    {
        m_environment.reset();
        UnregisterLibrary(library);
    }

    const QString library = testing_support::BuildLibraryPath(QStringLiteral("ComProbe"));

private:
    QTemporaryDir m_installation;
    std::optional<testing_support::EnvironmentScope> m_environment;
};

// SetUserServer writes only the InprocServer32 key, so the user's registration added here offers
// no program name. Creating by name therefore depends on the installation's entries, and creating
// by identifier has to get past the user's missing library first.
TEST_F(ActivationAcrossRoots, ARegistrationWhoseLibraryIsGoneGivesWayToTheInstallations)
{
    EXPECT_TRUE(CreateObject(kProbeProgId).As<IControl>());
    EXPECT_TRUE(CreateInstance<IDispatch>(kClsidProbe));
}

TEST_F(ActivationAcrossRoots, WhenNoRootsLibraryLoadsTheFirstReasonIsTold)
{
    QFile root(platform::registry::InstallationRootFile(qEnvironmentVariable("BRELLWICK_INSTALLATION_DIR")));
    ASSERT_TRUE(root.open(QIODevice::ReadOnly));
    QByteArray text = root.readAll();
    root.close();
    // Breaks the installation's registration by editing its file in place, which works because the
    // library path is stored there as plain UTF-8 text. The registry is not reloaded by hand, yet
    // creation is expected to fail with the new content.
    text.replace(library.toUtf8(), "/gone/too/libComProbe.so");
    ASSERT_TRUE(root.open(QIODevice::WriteOnly | QIODevice::Truncate));
    root.write(text);
    root.close();

    const platform::VbError error = CreationFailure();
    EXPECT_EQ(error.Number, 429);
    // Both roots now name missing libraries, and the user's root is tried first. The message must
    // give its path and not "/gone/too/libComProbe.so".
    EXPECT_TRUE(error.Description.contains(QStringLiteral("/nonexistent/libComProbe.so"))) << error.what();
}

// The window owns the host as its Qt parent, so host is a plain pointer that nobody deletes except
// the test that does so on purpose. The window is a member, destroyed after TearDown, so a loaded
// control is still alive when the library is unregistered.
class Hosting : public Activation {
protected:
    void SetUp() override
    {
        Activation::SetUp();
        window.resize(300, 200);
        host = new ControlHost(&window);
        host->setObjectName(QStringLiteral("Probe1"));
        host->setGeometry(10, 10, 50, 20);
        host->setProperty(ControlHost::kProgIdProperty, kProbeProgId);
    }

    QWidget window;
    ControlHost* host = nullptr;
};

TEST_F(Hosting, LoadsTheControlFromTheDesignWithTheHostsAmbientsAndSavesItBack)
{
    // The bag holds one Name=Value pair per line. It must be set before loading, since the control
    // reads its design from it while being created.
    host->setProperty(ControlHost::kPropertyBagProperty, QStringLiteral("Caption=Hello there\nCount=3\n"));
    // The return value counts the controls that could not be loaded: 0 here, and 1 in the test
    // with a missing control.
    ASSERT_EQ(LoadHostedControls(&window), 0);
    ASSERT_TRUE(host->ControlWindow());
    EXPECT_EQ(qobject_cast<QLabel*>(host->ControlWindow())->text(), QStringLiteral("Hello there"));
    EXPECT_EQ(host->ControlWindow()->font(), host->font());
    // The control sized itself to its caption and the host follows.
    EXPECT_EQ(host->size(), host->ControlWindow()->size());
    EXPECT_EQ(host->SaveProperties().Text(), QStringLiteral("Caption=Hello there\nCount=3\n"));

    QStringList changed;
    QObject::connect(host, &ControlHost::PropertyChanged, [&](const QString& name) { changed << name; });
    PutProperty(host->ControlAs<IDispatch>().Get(), QStringLiteral("Count"), 0);
    EXPECT_EQ(changed, QStringList{QStringLiteral("Count")});
    // Zero is the default of Count, so the property drops out of what is saved and only Caption
    // remains.
    EXPECT_EQ(host->SaveProperties().Names(), QStringList{QStringLiteral("Caption")});

    EXPECT_TRUE(GetProperty(host->ControlAs<IDispatch>().Get(), QStringLiteral("UserMode")).toBool());
    host->SetUserMode(false);
    EXPECT_FALSE(GetProperty(host->ControlAs<IDispatch>().Get(), QStringLiteral("UserMode")).toBool());
}

// With no property bag the caption falls back to the host's object name, "Probe1". That counts as
// a default, so nothing is saved.
TEST_F(Hosting, ANewInstanceTakesTheHostsNameAndWritesNoDefaults)
{
    ASSERT_EQ(host->LoadFromDesign(), S_OK);
    EXPECT_EQ(qobject_cast<QLabel*>(host->ControlWindow())->text(), QStringLiteral("Probe1"));
    EXPECT_TRUE(host->SaveProperties().IsEmpty());
}

TEST_F(Hosting, EventsReachTheHostWhichMayChangeByReferenceArguments)
{
    ASSERT_EQ(host->LoadFromDesign(), S_OK);
    QStringList events;
    bool cancel = false;
    // Connected without a context object, so the lambda runs directly inside the signal. This
    // matters because the list is passed by reference: the control reads arguments[0] after the
    // handlers return, and that is how a host cancels the click.
    QObject::connect(host, &ControlHost::ControlEvent, [&](qint32 dispId, const QString& name, QVariantList& arguments) {
        events << QStringLiteral("%1 %2").arg(dispId).arg(name);
        if (name == QLatin1String("BeforeClick"))
            arguments[0] = cancel;
    });
    QVariantList none;
    QVariant result;
    ASSERT_EQ(host->ControlAs<IDispatch>()->Invoke(QStringLiteral("Click"), DISPATCH_METHOD, none, &result), S_OK);
    EXPECT_EQ(result.toString(), QStringLiteral("done"));
    cancel = true;
    host->ControlAs<IDispatch>()->Invoke(QStringLiteral("Click"), DISPATCH_METHOD, none, &result);
    EXPECT_EQ(result.toString(), QStringLiteral("cancelled"));
    // Click is raised in both rounds, even when BeforeClick was cancelled; only the result
    // changes, from "done" to "cancelled".
    EXPECT_EQ(events, (QStringList{QStringLiteral("1 BeforeClick"), QStringLiteral("2 Click"), QStringLiteral("1 BeforeClick"),
                                   QStringLiteral("2 Click")}));
}

// The caption is taken from the property bag, as there is no control to ask. Saving gives an empty
// bag in this state, although the design still holds a caption.
TEST_F(Hosting, AControlThatCannotBeCreatedLeavesItsCaptionAsAPlainLabel)
{
    host->setProperty(ControlHost::kProgIdProperty, QStringLiteral("Missing.Control"));
    host->setProperty(ControlHost::kPropertyBagProperty, QStringLiteral("Caption=Visit us\n"));
    EXPECT_EQ(LoadHostedControls(&window), 1);
    EXPECT_FALSE(host->Control());
    ASSERT_NE(host->FallbackLabel(), nullptr);
    EXPECT_EQ(host->FallbackLabel()->text(), QStringLiteral("Visit us"));
    EXPECT_TRUE(host->SaveProperties().IsEmpty());
}

// The class itself can be created here; it is the Count of -1 that the control rejects. The host
// must then let go of the half-loaded control and its window, show the fallback label and keep the
// control's own error, 380 from "Probe.Count", instead of a general 429.
TEST_F(Hosting, AControlThatRefusesItsDesignIsReleasedWithItsError)
{
    host->setProperty(ControlHost::kPropertyBagProperty, QStringLiteral("Caption=Bad\nCount=-1\n"));
    const HRESULT hr = host->LoadFromDesign();
    ASSERT_TRUE(FAILED(hr));
    const platform::VbError error = ErrorOf(hr);
    EXPECT_EQ(error.Number, 380);
    EXPECT_EQ(error.Source, QStringLiteral("Probe.Count"));
    EXPECT_FALSE(host->Control());
    EXPECT_FALSE(host->ControlWindow());
    ASSERT_NE(host->FallbackLabel(), nullptr);
}

TEST_F(Hosting, DestroyingTheHostReleasesTheControlAndItsWindow)
{
    ASSERT_EQ(host->LoadFromDesign(), S_OK);
    // A QPointer turns null when its widget is destroyed, so it can be checked safely after the
    // host has gone.
    QPointer<QWidget> control = host->ControlWindow();
    // Deleting a child widget also removes it from its parent, so the window will not delete the
    // host again.
    delete host;
    host = nullptr;
    EXPECT_TRUE(control.isNull());
}

} // namespace
