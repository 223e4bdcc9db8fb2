#pragma once

#include "platform/PrinterOptions.h"
#include "platform/recordset/AdoRecordset.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class infPrintTarget;
class clsWDOColumnAttributesList;
class QFont;

// Prints the records of a recordset as a plain table: one row per record, one column per
// visible column, optional captions and grid rules, a page header (printed when and by whom,
// title, "Page n of m") and an optional footer. Columns too wide for one sheet are split into
// bands printed one after another; the first column can repeat in every band. Lengths are twips.
class clsReportPrint
{
public:
    clsReportPrint();
    ~clsReportPrint();

    void initializePrint(AdoRecordsetPtr recordset, infPrintTarget* printer, const clsWDOColumnAttributesList* columnAttributes,
                         const QString& headerText, const QString& footerText);
    // True when the document was printed and ended.
    bool printReport();

    // The options used when the current user has none (tests and the dialog set them).
    void setPrintOptions(const PrinterOptions& options) { m_options = options; m_haveOptions = true; }
    // Pages of the last print, all copies.
    int getPagesPrinted() const { return m_pagesPrinted; }

private:
    struct Surface;

    void retrievePrintOptions();
    void calculatePageLimits();
    void retrieveColumnCaptions();
    void retrieveLargestFieldWidths();
    void adjustWidthsForCaptions();
    bool startDocument();
    int calculateTotalPages();
    int calculatePagesAcross();
    int calculatePagesDown();
    void printPageHeader(int page, int total);
    int calculateEndColumn(int start, int lastColumn, bool repeatFirst, bool narrow);
    int calculateLineWidth(int first, int last, bool repeatFirst) const;
    void printCaptions(int start, int end);
    void printRecordColumns(int start, int end);
    QString fitTextToWidth(const QString& text, int available, bool& clipped);
    void printHorizontalLine(int rightEnd);
    void finishPage(int start, int end);
    void printVerticalLines(int start, int end);
    void printTopLine(int rightEnd);
    void printFooter();
    bool newPage();
    QString cellText(int column) const;
    int bandRightBorder(int start, int end) const;
    int rowStart() const;

    AdoRecordsetPtr m_recordset;
    infPrintTarget* m_printer = nullptr;
    const clsWDOColumnAttributesList* m_columnAttributes = nullptr;
    QList<QPair<QString, int>> m_captions;
    QList<int> m_widths;
    QStringList m_columns;
    QList<int> m_fieldIndexes;
    PrinterOptions m_options;
    bool m_haveOptions = false;
    QString m_headerText;
    QString m_footerText;
    int m_bottomLimit = 0;
    int m_rightEdge = 0;
    int m_maxLineWidth = 0;
    int m_pagesPrinted = 0;
    std::unique_ptr<Surface> m_surface;
};
