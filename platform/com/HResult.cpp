/*
 * Translates between error numbers, HRESULTs and exceptions, and keeps one pending error per
 * thread with its source and description. A failing callee records the error and returns its code;
 * ThrowIfFailed on the caller's side takes the record and throws it as a VbError.
 */
#include "platform/com/HResult.h"

#include <new>

namespace platform::com {

namespace {

constexpr quint32 kControlFacility = 0x800A0000u;

thread_local std::optional<ErrorInfo> t_errorInfo;

} // namespace

HRESULT ErrorNumberToHResult(qint32 number)
{
    // Numbers up to 16 bits travel in the low word: 438 (0x1B6) becomes 0x800A01B6 and is read
    // back as 438. Zero or a larger positive number would look like success, so it becomes E_FAIL.
    if (number > 0 && number <= 0xFFFF)
        return HRESULT(kControlFacility | quint32(number));
    return number < 0 ? number : E_FAIL;
}

qint32 HResultToErrorNumber(HRESULT hr)
{
    if ((quint32(hr) & 0xFFFF0000u) == kControlFacility)
        return qint32(quint32(hr) & 0xFFFFu);
    switch (hr) {
    case E_OUTOFMEMORY: return vbErrOutOfMemory;
    case E_INVALIDARG: return vbErrInvalidProcedureCall;
    case DISP_E_TYPEMISMATCH: return vbErrTypeMismatch;
    case DISP_E_UNKNOWNNAME: return 438;
    case E_NOINTERFACE: return 430;
    case REGDB_E_CLASSNOTREG:
    case CLASS_E_CLASSNOTAVAILABLE:
    case CO_E_CLASSSTRING: return vbErrCannotCreateObject;
    default: return hr;
    }
}

HRESULT SetErrorInfo(qint32 number, const QString& source, const QString& description) noexcept
{
    // Raising error 0 is itself an invalid call, as on the platform.
    if (number == 0)
        return SetErrorInfo(vbErrInvalidProcedureCall, source, StandardErrorDescription(vbErrInvalidProcedureCall));
    const HRESULT hr = ErrorNumberToHResult(number);
    try {
        t_errorInfo = ErrorInfo{hr, number, source, description};
    } catch (...) {
        // The code is still returned, but an older record must not pass for this error.
        t_errorInfo.reset();
    }
    return hr;
}

HRESULT SetErrorInfo(const VbError& error) noexcept
{
    return SetErrorInfo(error.Number, error.Source, error.Description);
}

void ClearErrorInfo() noexcept
{
    t_errorInfo.reset();
}

std::optional<ErrorInfo> TakeErrorInfo() noexcept
{
    std::optional<ErrorInfo> info;
    info.swap(t_errorInfo);
    return info;
}

HRESULT ResultOfCurrentException(const QString& source) noexcept
{
    try {
        // Rethrows the exception being handled, so this may be called only from within a catch
        // block; elsewhere it would end the program.
        throw;
    } catch (const VbError& error) {
        return SetErrorInfo(error);
    } catch (const std::bad_alloc&) {
        ClearErrorInfo();
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        try {
            ErrObject err;
            err.SetFrom(error, source);
            return SetErrorInfo(err.Number, err.Source, err.Description);
        } catch (...) {
            ClearErrorInfo();
            return E_FAIL;
        }
    } catch (...) {
        ClearErrorInfo();
        return E_UNEXPECTED;
    }
}

VbError ErrorOf(HRESULT hr)
{
    std::optional<ErrorInfo> info = TakeErrorInfo();
    // A record left by another failure usually carries a different code, so its details count only
    // when the codes match. The record is used up either way.
    if (info && info->Result == hr)
        return VbError(info->Number, info->Source, info->Description);
    return VbError(HResultToErrorNumber(hr));
}

void ThrowIfFailed(HRESULT hr)
{
    if (FAILED(hr))
        throw ErrorOf(hr);
}

} // namespace platform::com
