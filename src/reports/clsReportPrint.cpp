/*
 * Prints a recordset as a table, dividing it into bands of columns that fit across the page and
 * each band into as many pages as its rows need. initializePrint collects the columns; printReport
 * then opens the job, measures captions and cells, and prints each band from the first record to
 * the last before it starts the next. Everything is laid out in twips, 1440 to the inch, on one
 * shared Surface whose current position and font size are read and changed by nearly every step.
 * The widths in m_widths drive the page count, the cell positions and the ruled lines alike, so
 * they must be complete before the first header is printed.
 */
#include "reports/clsReportPrint.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/infPrintTarget.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "platform/Clock.h"
#include "platform/DrawSurface.h"
#include "platform/recordset/AdoField.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modL10.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPainter>

namespace {
// Lengths here are in twips: 720 is half an inch, and the text of the first column starts half a
// column gap further in, at 870.
constexpr int kLeftMargin = 720;
constexpr int kTableTop = 720;
constexpr int kFirstTextRow = 770;
constexpr int kColumnGap = 300;
constexpr int kFirstTextColumn = kLeftMargin + kColumnGap / 2;
constexpr int kRuleSpace = 50;
// Kept free above the bottom edge because a page is ended only after a row has passed the limit;
// that row and the footer still need room.
constexpr int kBottomReserve = 1440;
constexpr int kHeaderFontSize = 8;
constexpr int kFooterGap = 100;
// Texts of this many characters or fewer are returned whole by fitTextToWidth, which also ends its
// recursion.
constexpr int kNeverClipped = 4;
constexpr int kLongBinary = 205;
constexpr int kBinary = 128;
} // namespace

// The printer surface in twips: a current position, a font size and text measured in twips.
struct clsReportPrint::Surface {
    infPrintTarget* target = nullptr;
    QPainter* painter = nullptr;
    double dpi = 1440;
    int pageWidth = 0;
    int printableHeight = 0;
    int printableTop = 0;
    int x = 0;
    int y = 0;
    int fontSize = 10;
    // Font size last set on the painter, 0 for none; together with penBlack it spares setting font
    // and pen again for every cell.
    int painterFontSize = 0;
    bool penBlack = false;
    // Keyed by font size, since the header and footer use another size than the table on the same
    // page.
    QHash<int, std::shared_ptr<QFontMetricsF>> metrics;

    QFont font() const
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSize(fontSize);
        return f;
    }
    QFontMetricsF& fm()
    {
        auto& m = metrics[fontSize];
        if (!m)
            m = std::make_shared<QFontMetricsF>(font(), painter->device());
        return *m;
    }
    // At 600 dpi, for example, 720 twips become 300 device units, and twips() turns them back into
    // 720.
    double dev(int twips) const { return twips * dpi / 1440.0; }
    int twips(double device) const { return int(std::lround(device * 1440.0 / dpi)); }
    int textWidth(const QString& text) { return twips(fm().horizontalAdvance(text)); }
    int textHeight() { return twips(fm().height()); }
    // Must run after each successful startPage: it takes the painter of the current surface and
    // drops all cached state, so that font, pen and metrics are set up anew for that painter.
    bool attach()
    {
        auto surface = target->getSurface();
        painter = surface ? surface->painter() : nullptr;
        if (!painter)
            return false;
        dpi = painter->device()->logicalDpiY();
        metrics.clear();
        painterFontSize = 0;
        penBlack = false;
        return true;
    }
    // Draws at the current position; the position is left as it is.
    void draw(const QString& text)
    {
        if (text.isEmpty())
            return;
        if (painterFontSize != fontSize) {
            painter->setFont(font());
            painterFontSize = fontSize;
        }
        if (!penBlack) {
            painter->setPen(Qt::black);
            penBlack = true;
        }
        // drawText places the baseline, so the ascent is added to make y the top of the text.
        painter->drawText(QPointF(dev(x), dev(y) + fm().ascent()), text);
    }
    // Draws and then moves: to the end of the text on the same line, or to x 0 one text height
    // down. An empty text with stayOnLine false is therefore a plain line feed in the current font
    // size.
    void print(const QString& text, bool stayOnLine)
    {
        draw(text);
        if (stayOnLine) {
            x += textWidth(text);
        } else {
            x = 0;
            y += textHeight();
        }
    }
    void line(int x1, int y1, int x2, int y2)
    {
        QPen pen(QColor(0x6d, 0x6d, 0x6d));
        pen.setWidthF(dev(10));
        painter->setPen(pen);
        // The pen is now grey, so the next draw has to set black again.
        penBlack = false;
        painter->drawLine(QPointF(dev(x1), dev(y1)), QPointF(dev(x2), dev(y2)));
        // The position moves to the end of the line; callers that go on printing from the old
        // position must save it first.
        x = x2;
        y = y2;
    }
};

clsReportPrint::clsReportPrint() = default;
clsReportPrint::~clsReportPrint() = default;

void clsReportPrint::initializePrint(AdoRecordsetPtr recordset, infPrintTarget* printer,
                                     const clsWDOColumnAttributesList* columnAttributes, const QString& headerText,
                                     const QString& footerText)
{
    m_recordset = std::move(recordset);
    m_printer = printer;
    m_columnAttributes = columnAttributes;
    m_headerText = headerText;
    m_footerText = footerText;
    if (!columnAttributes)
        return;
    // Items count from 1. m_columns and m_widths grow together, so the width at an index belongs
    // to the column at that index; the widths stay 0 until the report is measured.
    for (int i = 1; i <= columnAttributes->getNumberOfItems(); ++i) {
        const auto item = columnAttributes->getColumnAttriubtesAtIndex(i);
        if (item && item->getIsVisible() && item->getColumnType() != kLongBinary) {
            m_columns << item->getColumnName();
            m_widths << 0;
        }
    }
}

// Sets the font size that all later measuring depends on, so it runs before captions, cells or row
// heights are measured.
void clsReportPrint::retrievePrintOptions()
{
    if (!m_haveOptions) {
        auto* prefs = modApp::getUserPreferences();
        m_options = prefs && prefs->getOptionsPrinter() ? *prefs->getOptionsPrinter() : PrinterOptions();
    }
    m_surface->fontSize = m_options.getFontSize();
}

void clsReportPrint::calculatePageLimits()
{
    const QPageSize size = m_printer->getPageSize();
    const bool landscape = m_printer->getOrientation() == QPageLayout::Landscape;
    QSizeF inches = size.size(QPageSize::Inch);
    if (landscape)
        inches.transpose();
    const QMarginsF margins = m_printer->getUnprintableMargins();   // millimetres
    m_surface->pageWidth = int(std::lround(inches.width() * 1440));
    m_surface->printableTop = int(std::lround(margins.top() / 25.4 * 1440));
    m_surface->printableHeight = int(std::lround(inches.height() * 1440 - (margins.top() + margins.bottom()) / 25.4 * 1440));
    // With a height of 15840 and unprintable margins of 360 at top and bottom, this gives 15120 +
    // 360 - 1440 = 14040.
    m_bottomLimit = m_surface->printableHeight + m_surface->printableTop - kBottomReserve;
    m_rightEdge = m_surface->pageWidth - kLeftMargin;
    m_maxLineWidth = m_surface->pageWidth - 2 * kLeftMargin - kColumnGap / 2;
}

// Stores each caption with its width in the table's font size; a column without attributes is
// captioned with its own name.
void clsReportPrint::retrieveColumnCaptions()
{
    m_captions.clear();
    for (const QString& column : std::as_const(m_columns)) {
        const auto item = m_columnAttributes->getColumnAttributes(column);
        const QString caption = item ? item->getDisplayCaption() : column;
        m_captions.append({caption, m_surface->textWidth(caption)});
    }
}

// Text of a cell in the current record, with columns counted from 1. Empty for a column the
// recordset lacks, for a null value and for binary fields. Relies on m_fieldIndexes, which
// retrieveLargestFieldWidths fills.
QString clsReportPrint::cellText(int column) const
{
    const int index = m_fieldIndexes.value(column - 1, -1);
    if (index < 0)
        return {};
    const AdoField field = m_recordset->field(index);
    const QVariant value = field.value();
    if (!value.isValid() || value.isNull() || field.type() == kBinary || field.type() == kLongBinary)
        return {};
    switch (value.metaType().id()) {
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 appears as 0.3, with the system's
    // decimal sign.
    case QMetaType::Double: case QMetaType::Float: return QLocale::system().toString(value.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return QLocale::system().toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QDate: return QLocale::system().toString(value.toDate(), QLocale::ShortFormat);
    default: return value.toString();
    }
}

// Walks through all records and widens each column to its longest cell text. The recordset is left
// at its end, which is why printing moves to the first record again for every band.
void clsReportPrint::retrieveLargestFieldWidths()
{
    m_fieldIndexes.clear();
    for (const QString& column : std::as_const(m_columns))
        m_fieldIndexes << m_recordset->fieldIndex(column);
    for (bool ok = m_recordset->moveFirst(); ok && !m_recordset->isEOF(); ok = m_recordset->moveNext()) {
        for (int c = 1; c <= m_columns.size(); ++c) {
            const QString text = cellText(c);
            if (!text.isEmpty())
                m_widths[c - 1] = std::max(m_widths[c - 1], m_surface->textWidth(text));
        }
    }
}

// Without printed captions a column is only as wide as its data.
void clsReportPrint::adjustWidthsForCaptions()
{
    if (!m_options.getPrintColumnCaptions())
        return;
    for (int i = 0; i < m_widths.size(); ++i)
        m_widths[i] = std::max(m_widths[i], m_captions.value(i).second);
}

bool clsReportPrint::startDocument()
{
    // The steps run in this order and stop at the first failure, after which the job is aborted.
    if (!m_printer->startJob(m_headerText.isEmpty() ? QStringLiteral("Report") : m_headerText) || !m_printer->startPage()
        || !m_surface->attach()) {
        m_printer->abortJob();
        return false;
    }
    m_surface->x = 0;
    m_surface->y = 0;
    return true;
}

// Ends the current page before starting the next; the count rises only once the new page can be
// drawn on.
bool clsReportPrint::newPage()
{
    m_printer->endPage();
    if (!m_printer->startPage() || !m_surface->attach())
        return false;
    ++m_pagesPrinted;
    return true;
}

// Width of columns first to last with a gap between neighbours but none after the last one. Widths
// of 1000 and 2000 give 1300 + 2300 - 300 = 3300; a repeated first column of 1500 makes it 5100.
int clsReportPrint::calculateLineWidth(int first, int last, bool repeatFirst) const
{
    int width = 0;
    for (int c = first; c <= last; ++c)
        width += m_widths.value(c - 1) + kColumnGap;
    if (repeatFirst)
        width += m_widths.value(0) + kColumnGap;
    return width - kColumnGap;
}

// Finds the last column of the band that begins at start. A band takes at least two columns while
// two are left, even if they are too wide together. With narrow set, the second one's width is
// changed for good: for a limit of 10650 and widths of 9000 and 4000 it becomes 10650 - 9000 - 300
// = 1350. Later copies then find the same band.
int clsReportPrint::calculateEndColumn(int start, int lastColumn, bool repeatFirst, bool narrow)
{
    if (start >= lastColumn)
        return lastColumn;
    if (calculateLineWidth(start, start + 1, repeatFirst) > m_maxLineWidth) {
        // The pair prints as one band; the second column gives up what the first leaves free.
        if (narrow)
            m_widths[start] = std::max(0, m_maxLineWidth - calculateLineWidth(start, start, repeatFirst) - kColumnGap);
        return start + 1;
    }
    int end = start + 1;
    while (end < lastColumn && calculateLineWidth(start, end + 1, repeatFirst) <= m_maxLineWidth)
        ++end;
    return end;
}

// Counts the bands with the same calculateEndColumn that printing uses, so that the total in the
// header agrees. A repeated first column is not counted as part of a band; if there is nothing
// else, one band remains.
int clsReportPrint::calculatePagesAcross()
{
    const int last = int(m_columns.size());
    const bool repeat = m_options.getPrintFirstColumnOnEachPage();
    int start = repeat ? 2 : 1;
    if (start > last)
        return 1;
    int bands = 0;
    // Counting narrows nothing, but a pair too wide still forms one band as printing makes it.
    while (start <= last) {
        const int end = calculateEndColumn(start, last, repeat, false);
        ++bands;
        start = end + 1;
    }
    return bands;
}

// The y of the first record row. With captions it equals where printCaptions ends: one text height
// and the space on both sides of the rule.
int clsReportPrint::rowStart() const
{
    return m_options.getPrintColumnCaptions() ? kFirstTextRow + m_surface->textHeight() + 2 * kRuleSpace : kFirstTextRow;
}

// Repeats the page breaks of printReport without drawing. With a row height of 330, a first row at
// 1100 and a limit of 14040, the 40th row ends at 14300 and closes the page: 40 records need one
// page, 41 need two.
int clsReportPrint::calculatePagesDown()
{
    const int line = m_surface->textHeight() + 2 * kRuleSpace;
    const int count = m_recordset->recordCount();
    int pages = 1;
    int y = rowStart();
    for (int r = 1; r <= count; ++r) {
        y += line;
        // The last record never opens another page, just as printReport breaks only when more
        // records follow.
        if (y > m_bottomLimit && r < count) {
            ++pages;
            y = rowStart();
        }
    }
    return pages;
}

int clsReportPrint::calculateTotalPages() { return calculatePagesAcross() * calculatePagesDown(); }

// Prints the three parts on one line in the small font and then restores the table's size, on
// which row heights and widths depend. The y it leaves behind does not matter, since the rows
// start at a fixed height.
void clsReportPrint::printPageHeader(int page, int total)
{
    Surface& s = *m_surface;
    s.fontSize = kHeaderFontSize;
    s.y = s.textHeight() + kRuleSpace;
    s.x = kLeftMargin;
    const QString when = QLocale::system().toString(Clock::currentDateTime(), QLocale::ShortFormat);
    s.print(modL10::translate(QStringLiteral("Printed:  <ST> by <ST>"), {when, modApp::getCurrentUserName()}), true);
    if (!m_headerText.isEmpty()) {
        s.x = (s.pageWidth - s.textWidth(m_headerText)) / 2;
        s.print(m_headerText, true);
    }
    const QString pageText = modL10::translate(QStringLiteral("Page <ST> of <ST>"), {page, total});
    s.x = m_rightEdge - s.textWidth(pageText);
    s.print(pageText, false);
    s.fontSize = m_options.getFontSize();
}

// Right edge of the table for this band, the same x at which the horizontal rules of captions and
// rows end.
int clsReportPrint::bandRightBorder(int start, int end) const
{
    int right = kLeftMargin;
    if (m_options.getPrintFirstColumnOnEachPage() && !m_columns.isEmpty())
        right += m_widths.value(0) + kColumnGap;
    for (int c = start; c <= end; ++c)
        right += m_widths.value(c - 1) + kColumnGap;
    return right;
}

// Prints the captions at the x positions that printRecordColumns uses for the cells. Start may be
// greater than end, in which case only the repeated first column appears.
void clsReportPrint::printCaptions(int start, int end)
{
    Surface& s = *m_surface;
    s.y = kFirstTextRow;
    s.x = kFirstTextColumn;
    int position = kFirstTextColumn;
    if (m_options.getPrintFirstColumnOnEachPage() && !m_columns.isEmpty()) {
        s.print(m_captions.value(0).first, true);
        position += m_widths.value(0) + kColumnGap;
        s.x = position;
    }
    for (int c = start; c <= end; ++c) {
        s.print(m_captions.value(c - 1).first, true);
        position += m_widths.value(c - 1) + kColumnGap;
        s.x = position;
    }
    s.print(QString(), false);
    printHorizontalLine(position - kColumnGap / 2);
}

// Shortens a text by repeated halving: a half that is too wide is halved again, one that fits is
// kept and the rest is fitted into the remaining width. Pieces of up to four characters stay
// whole, so the result can run slightly past available. Clipped is only ever set to true, so the
// caller must start it at false.
QString clsReportPrint::fitTextToWidth(const QString& text, int available, bool& clipped)
{
    if (m_surface->textWidth(text) <= available || text.size() <= kNeverClipped)
        return text;
    clipped = true;
    // Half the length, halves to the even number.
    const qsizetype h = (text.size() / 2) + ((text.size() % 2) && ((text.size() / 2) % 2) ? 1 : 0);
    const QString part = text.left(h);
    const int partWidth = m_surface->textWidth(part);
    if (partWidth > available)
        return fitTextToWidth(part, available, clipped);
    if (partWidth == available)
        return part;
    return part + fitTextToWidth(text.mid(h), available - partWidth, clipped);
}

void clsReportPrint::printRecordColumns(int start, int end)
{
    Surface& s = *m_surface;
    s.x = kFirstTextColumn;
    int position = kFirstTextColumn;
    // Each cell is drawn at its column's x: the next column's x comes from the widths, not from the text.
    if (m_options.getPrintFirstColumnOnEachPage() && !m_columns.isEmpty()) {
        s.draw(cellText(1));
        position += m_widths.value(0) + kColumnGap;
        s.x = position;
    }
    for (int c = start; c <= end; ++c) {
        // A column missing from the recordset draws nothing but still takes up its width, so the
        // following cells stay under their captions.
        if (m_fieldIndexes.value(c - 1, -1) >= 0) {
            QString text = cellText(c);
            // A column no wider than its room holds every text of it: only wider ones are searched.
            if (!text.isEmpty() && m_widths.value(c - 1) > m_maxLineWidth - position) {
                bool clipped = false;
                text = fitTextToWidth(text, m_maxLineWidth - position, clipped);
                if (clipped)
                    text += QStringLiteral("...");
            }
            s.draw(text);
        }
        position += m_widths.value(c - 1) + kColumnGap;
        s.x = position;
    }
    s.print(QString(), false);
    printHorizontalLine(position - kColumnGap / 2);
}

// Adds the space above and below the rule even when no rule is drawn, so row heights, and with
// them the page count, do not depend on the line option.
void clsReportPrint::printHorizontalLine(int rightEnd)
{
    Surface& s = *m_surface;
    s.y += kRuleSpace;
    const int line = m_options.getLineOption();
    if (line == PrinterOptions::loHorizontal || line == PrinterOptions::loBoth) {
        const int y = s.y;
        s.line(kLeftMargin, y, rightEnd, y);
    }
    s.y += kRuleSpace;
}

void clsReportPrint::printVerticalLines(int start, int end)
{
    Surface& s = *m_surface;
    // Steps back over the space added after the last row's rule, so the vertical lines end exactly
    // on that rule.
    const int bottom = s.y - kRuleSpace;
    s.line(kLeftMargin, kTableTop, kLeftMargin, bottom);
    int x = kLeftMargin;
    if (m_options.getPrintFirstColumnOnEachPage() && !m_columns.isEmpty()) {
        x += m_widths.value(0) + kColumnGap;
        s.line(x, kTableTop, x, bottom);
    }
    for (int c = start; c <= end; ++c) {
        x += m_widths.value(c - 1) + kColumnGap;
        s.line(x, kTableTop, x, bottom);
    }
}

void clsReportPrint::printTopLine(int rightEnd)
{
    const int line = m_options.getLineOption();
    if (line == PrinterOptions::loHorizontal || line == PrinterOptions::loBoth)
        m_surface->line(kLeftMargin, kTableTop, rightEnd, kTableTop);
}

void clsReportPrint::printFooter()
{
    if (m_footerText.isEmpty())
        return;
    Surface& s = *m_surface;
    s.fontSize = kHeaderFontSize;
    s.y += kFooterGap;
    s.x = (s.pageWidth - s.textWidth(m_footerText)) / 2;
    s.print(m_footerText, false);
    s.fontSize = m_options.getFontSize();
}

// Completes a page once its rows are printed, because only then is the length of the vertical
// lines known.
void clsReportPrint::finishPage(int start, int end)
{
    const int line = m_options.getLineOption();
    if (line == PrinterOptions::loVertical || line == PrinterOptions::loBoth)
        printVerticalLines(start, end);
    // Drawing the top line moves the position up to the head of the table; without restoring it
    // the footer would be printed there.
    const int x = m_surface->x;
    const int y = m_surface->y;
    printTopLine(bandRightBorder(start, end));
    m_surface->x = x;
    m_surface->y = y;
    printFooter();
}

// Returns false without starting a job when there is nothing to print or initializePrint gave no
// recordset, printer or columns list. The page count stays readable afterwards, also after a
// failure.
bool clsReportPrint::printReport()
{
    m_pagesPrinted = 0;
    if (!m_recordset || !m_printer || !m_columnAttributes || m_recordset->recordCount() <= 0)
        return false;
    m_surface = std::make_unique<Surface>();
    m_surface->target = m_printer;
    if (!startDocument())
        return false;
    m_pagesPrinted = 1;
    try {
        // The order matters: the font size comes first, captions and cells are measured with it,
        // and the total needs both the final widths and the page limits.
        retrievePrintOptions();
        calculatePageLimits();
        retrieveColumnCaptions();
        retrieveLargestFieldWidths();
        adjustWidthsForCaptions();
        const int total = calculateTotalPages();
        const int columns = int(m_columns.size());
        const bool repeat = m_options.getPrintFirstColumnOnEachPage();
        const auto beginRows = [&](int start, int end) {
            if (m_options.getPrintColumnCaptions())
                printCaptions(start, end);
            else
                m_surface->y = kFirstTextRow;
        };
        // Each copy is numbered from page 1 again, and the total is that of a single copy.
        for (int copy = 1; copy <= m_options.getCopies(); ++copy) {
            int page = 1;
            int start = repeat ? 2 : 1;
            int end = 0;
            if (columns == 0 || (repeat && columns == 1))
                start = std::max(1, columns);   // one band: the single column (or none)
            do {
                printPageHeader(page, total);
                end = columns == 0 ? 0 : calculateEndColumn(start, columns, repeat && columns > 1, true);
                // When the only column is the repeated one, start 2 with end 1 makes the band's
                // own loop empty, so the column is not printed twice.
                const int bandStart = (repeat && columns == 1) ? 2 : start;   // the repeated column alone
                beginRows(bandStart, end);
                bool more = m_recordset->moveFirst() && !m_recordset->isEOF();
                while (more) {
                    printRecordColumns(bandStart, end);
                    more = m_recordset->moveNext() && !m_recordset->isEOF();
                    // Checked after the row is printed and only if another record follows, so no
                    // page is left with a header but no rows.
                    if (m_surface->y > m_bottomLimit && more) {
                        finishPage(bandStart, end);
                        if (!newPage())
                            throw std::runtime_error("the printer refused a new page");
                        ++page;
                        printPageHeader(page, total);
                        beginRows(bandStart, end);
                    }
                }
                finishPage(bandStart, end);
                // Another band starts on a new page at the column after the last one printed; the
                // loop then rewinds the records.
                if (end < columns) {
                    if (!newPage())
                        throw std::runtime_error("the printer refused a new page");
                    ++page;
                    start = end + 1;
                }
            } while (end < columns);
            // No page is opened after the last copy, which would otherwise end the job with an
            // empty one.
            if (copy < m_options.getCopies() && !newPage())
                throw std::runtime_error("the printer refused a new page");
        }
        m_printer->endPage();
        return m_printer->endJob();
    } catch (const std::exception& e) {
        // A refused page also arrives here: the error is reported and the page and job are still
        // closed, so the printer is not left with an open job.
        modCLShare::reportError(QStringLiteral("clsReportPrint.printReport"), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
        m_printer->endPage();
        m_printer->endJob();
        return false;
    }
}
