#pragma once
// The page layout window's file names checked where they are made: a watermark that is no readable
// picture, or a cover sheet that cannot be printed, is told once in a plain message when the name is
// chosen or typed, and not at every page of a run. The field keeps what the user gave it.

#include <QObject>
#include <QString>

class QLineEdit;

namespace preferences {

// Empty when the name is empty or names a picture that can be read; else what is wrong, for the user.
QString WatermarkProblem(const QString& fileName);
// Empty when the name is empty or names a readable RTF or text file; else what is wrong, for the user.
QString CoverSheetProblem(const QString& fileName);

// Checks the field when the user presses Enter or leaves it after a change (a text checked already is not
// checked again), and whenever Run is called (a picker filled it).
class FileNameCheck : public QObject {
    Q_OBJECT
public:
    using Problem = QString (*)(const QString& fileName);
    // Owned by the field.
    FileNameCheck(QLineEdit& field, Problem problem);
    void Run();

private:
    QLineEdit& m_field;
    Problem m_problem;
    QString m_checked;
};

} // namespace preferences
