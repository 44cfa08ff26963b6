#pragma once
// The stack of open block keywords and the lines that connect them in the left margin of each block.

#include "program/engine/clsConnection.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

class clsDrawConnections {
public:
    enum AdjustmentReason : qint32 { arNewColumn = 1, arNewPage = 2 };
    using Slots = std::vector<std::optional<clsConnection>>;

    clsDrawConnections();
    // The program's one connection drawer.
    static clsDrawConnections& Instance();

    qint32 Tos() const { return m_Tos; }
    Slots ConnectionStack() const { return m_Stack; }

    void AdjustCoordinates(qint32 AdjustmentReason);
    void FilterConnectionKeyword(const QString& SourceLine, const QString& Keyword);
    void DrawConnections();
    void Unstack();
    void UnstackAll();
    void PushKeyword(const QString& Keyword, bool StartKeyword, bool MiddleKeyword, bool EndKeyword);
    void PopKeyword();

private:
    enum class PartResult { Next, Stop };
    PartResult ClassifyPart(QStringView w, QStringView w2, bool hasW2, QStringView part);

    Slots m_Stack;
    qint32 m_Tos = -1;
};
