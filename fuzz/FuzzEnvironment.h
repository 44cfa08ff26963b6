#pragma once
// What the fuzz targets stand on, made once per process: an offscreen application, a registry folder and a
// recording UI of their own (unless the test runner made them), the build's libraries registered, and the
// settings and keyword list of a fresh installation. Also the checks a target makes of each input's run.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The one entry point of every target (libFuzzer's name).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

void PrepareProcess();

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Ends the process with a report, as a crash would: the fuzzer keeps the input that did it.
[[noreturn]] void Fail(const QString& what);

// Forgets the UI calls of earlier inputs; call before each run that may reach the UI.
void ForgetUiCalls();
// Fails when the input's run showed an error report or a message box: odd input is no error of ours.
void RequireNoReport();

} // namespace fuzzing
