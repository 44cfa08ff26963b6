#pragma once
// Results across library boundaries: every interface member returns an HRESULT and never lets a C++ exception
// out. A failing member leaves the error's number, source and description in the calling thread's error
// record; the caller turns the failure back into a VbError with ThrowIfFailed.

#include "platform/vb/VbError.h"

#include <QString>
#include <QtGlobal>
#include <exception>
#include <optional>
#include <type_traits>

namespace platform::com {

using HRESULT = qint32;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154);
inline constexpr HRESULT CO_E_CLASSSTRING = HRESULT(0x800401F3);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// A run-time error number as a result (errors 1..65535 in the control facility, others as they are), and back.
HRESULT ErrorNumberToHResult(qint32 number);
qint32 HResultToErrorNumber(HRESULT hr);

// The last failure reported on this thread.
struct ErrorInfo {
    HRESULT Result = S_OK;
    qint32 Number = 0;
    QString Source;
    QString Description;
};

// Records an error for the calling thread and returns its result.
HRESULT SetErrorInfo(qint32 number, const QString& source, const QString& description) noexcept;
HRESULT SetErrorInfo(const VbError& error) noexcept;
void ClearErrorInfo() noexcept;
// The record, taken off the thread (nothing when none is pending).
std::optional<ErrorInfo> TakeErrorInfo() noexcept;

// Maps whatever a member's body threw to a result with its error record; safe to call only inside a catch.
HRESULT ResultOfCurrentException(const QString& source) noexcept;

// Runs a member's body so that no exception leaves it: success is S_OK (or the HRESULT the body returns),
// a VbError or any other exception becomes a failure with its error record.
template<class Body>
HRESULT Guarded(const QString& source, Body&& body) noexcept
{
    try {
        ClearErrorInfo();
        if constexpr (std::is_same_v<std::invoke_result_t<Body>, HRESULT>) {
            return body();
        } else {
            body();
            return S_OK;
        }
    } catch (...) {
        return ResultOfCurrentException(source);
    }
}

// The caller's side: a failed result raises its VbError (from the thread's error record when it belongs
// to this result, else the result's standard error).
void ThrowIfFailed(HRESULT hr);
VbError ErrorOf(HRESULT hr);

} // namespace platform::com
