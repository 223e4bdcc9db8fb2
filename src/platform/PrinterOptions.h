#pragma once

#include <QString>

// The user's report-print options (grid rules, column captions, first column on each page,
// copies, font size) and the preferred settings of new printer settings.
class PrinterOptions
{
public:
    // Grid rules of a printed report.
    enum LineOption : int { loNone = 0, loHorizontal = 1, loVertical = 2, loBoth = 3 };

    bool getSpoolEachPage() const { return m_spoolEachPage; }
    void setSpoolEachPage(bool spool) { m_spoolEachPage = spool; }
    // Designs go to the printer as one picture per page.
    bool getPrintAsGraphics() const { return m_printAsGraphics; }
    void setPrintAsGraphics(bool graphics) { m_printAsGraphics = graphics; }
    int getLineOption() const { return m_lineOption; }
    void setLineOption(int option) { m_lineOption = (option >= loNone && option <= loBoth) ? option : loNone; }
    bool getPrintColumnCaptions() const { return m_columnCaptions; }
    void setPrintColumnCaptions(bool on) { m_columnCaptions = on; }
    bool getPrintFirstColumnOnEachPage() const { return m_firstColumn; }
    void setPrintFirstColumnOnEachPage(bool on) { m_firstColumn = on; }
    int getCopies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies < 1 ? 1 : (copies > 100 ? 100 : copies); }
    int getFontSize() const { return m_fontSize; }
    void setFontSize(int points) { m_fontSize = points < 4 ? 4 : (points > 72 ? 72 : points); }

    // Kept in the user's preferences as "OptionsPrinter"; a missing key reads as its default.
    QString getSaveTag() const { return QStringLiteral("OptionsPrinter"); }
    QString writeObject() const;
    void readObject(const QString& text);

private:
    bool m_spoolEachPage = false;
    bool m_printAsGraphics = false;
    int m_lineOption = loBoth;
    bool m_columnCaptions = true;
    bool m_firstColumn = true;
    int m_copies = 1;
    int m_fontSize = 10;
};
