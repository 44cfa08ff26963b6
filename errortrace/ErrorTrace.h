#pragma once
// The error tracer: where a traced procedure is (module, procedure, stage) and the report of its pending
// error. Released with an error still pending, it reports that error itself.

#include "errortrace/ErrorTraceInterface.h"

namespace faultwise {

class ErrorTrace : public platform::com::ComObject<_ErrorTrace> {
public:
    ErrorTrace() = default;
    ~ErrorTrace() override;

    HRESULT Context(platform::com::IDispatch* objApp, platform::com::ErrObject* objErr, const QString& ComponentName,
                    const QString& MemberNAme, const QString& strStage) noexcept override;
    HRESULT put_Stage(const QString& value) noexcept override;
    HRESULT ShowError(ERROR_SEVERITY& Severity) noexcept override;
    HRESULT SaveError() noexcept override;
    HRESULT get_SavedErrorNumber(qint32* value) noexcept override;
    HRESULT get_SavedErrorSource(QString* value) noexcept override;
    HRESULT get_SavedErrorDescription(QString* value) noexcept override;
    HRESULT RethrowSavedError() noexcept override;
    HRESULT put_TRACE(bool& value) noexcept override;
    HRESULT ReadOption(QString& Key, QString& Keyword, QVariant& Default, QVariant* result) noexcept override;
    HRESULT StringToBoolean(const QString& szValue, bool* result) noexcept override;

private:
    void Report();

    platform::com::ComPtr<platform::com::IDispatch> m_app;
    platform::com::ComPtr<platform::com::ErrObject> m_err;
    QString m_componentName;
    QString m_memberName;
    QString m_stage;
    qint32 m_savedNumber = 0;
    QString m_savedSource;
    QString m_savedDescription;
    bool m_trace = false;
};

} // namespace faultwise
