#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A user's column widths of the event-log grids (History and the like), in twips, each under the
// column's caption as the grid header shows it. Stored in the user's preferences as "OptionsHistory".
class clsOptionsHistory
{
public:
    // -1 when none is stored under the caption.
    int getColumnWidth(const QString& caption) const;
    // Adds the pair or replaces its width.
    void setColumnWidth(const QString& caption, int twips);
    bool hasColumnWidths() const { return !m_widths.isEmpty(); }

    QString getSaveTag() const { return QStringLiteral("OptionsHistory"); }
    QString writeObject() const;
    void readObject(const QString& text);

private:
    QList<QPair<QString, int>> m_widths;
};
