#pragma once
// Generated VBScript sources for measuring whole runs: many procedures, nested blocks, long lines,
// comments and strings, deterministic for a given size.

#include <QString>
#include <QStringList>

namespace benchcorpus {

// About `bytes` of VBScript in files of about `fileBytes` each, written into `folder`; returns their paths.
QStringList WriteCorpus(const QString& folder, qint64 bytes, qint64 fileBytes = 256 * 1024);

// The .vbs files of a folder, sorted by name.
QStringList SourcesIn(const QString& folder);

} // namespace benchcorpus
