#pragma once
// Generated VBScript sources for measuring whole runs, shaped like the public scripts people print: mostly
// small files of a few dozen lines, indented by tabs, with blank lines, comments and long names and
// messages, some of them in Windows-1252. Deterministic for a given size.

#include <QString>
#include <QStringList>

namespace benchcorpus {

// About `bytes` of VBScript in files of the sizes scripts have, written into `folder`; returns their
// paths in name order.
QStringList WriteCorpus(const QString& folder, qint64 bytes);

// `count` scripts of a line or three each, written into `folder`; returns their paths in name order.
QStringList WriteTinyScripts(const QString& folder, int count);

// The same bytes as the files at `paths`, one after another, `times` over, in one file; returns its path.
QString WriteJoined(const QStringList& paths, const QString& file, int times = 1);

// One procedure whose Select Case has `cases` Case lines, each with a statement; returns its path.
QString WriteSelectCase(const QString& file, int cases);

// `depth` nested If blocks around one statement, a line each, with CRLF line ends; returns its path.
QString WriteNestedIfs(const QString& file, int depth);

// The .vbs files of a folder, sorted by name.
QStringList SourcesIn(const QString& folder);

// What the files are like, in the figures that tell scripts apart: size and lines of the median file,
// tabs per line, blank lines, comment bytes, tokens (words, numbers, strings, comments, punctuation)
// per byte, and the share of files not in UTF-8.
QString Describe(const QStringList& paths);

} // namespace benchcorpus
