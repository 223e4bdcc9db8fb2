/*
 * Carries label jobs to EPL2 and ZPL2 printers as raw bytes. startLabelJob obtains a sink, files
 * it in one process-wide table and puts its handle into the context's draw device; the page steps
 * find the job through that handle, and endLabelJob or abortLabelJob clears it and closes the
 * sink. writeRaw marks a job failed on a short write, and a failed job is cancelled even when
 * asked to finish. Objects sent as graphics are drawn on a scratch bitmap and handed to the
 * language's picture command, for which getPictureBits reduces a picture to one bit per dot.
 */
#include "print/modThermal.h"

#include "base/clsBoundingBox.h"
#include "base/modCLShare.h"
#include "base/modDrawStatus.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/clsRectangle.h"
#include "objects/infTextLayout.h"
#include "objects/infThermalWriter.h"
#include "objects/modThermalWriters.h"
#include "platform/DrawSurface.h"
#include "platform/RawPrinter.h"
#include "print/modEPL2.h"
#include "print/modZPL2.h"
#include "render/clsDrawContext.h"
#include "render/modPictureBox.h"
#include "text/modPrinterKinds.h"

#include <map>

#include <cmath>

namespace modThermal {

namespace {
constexpr int kDefaultDPI = 300;

// A label job on the printer's queue.
class CupsSink : public infRawSink
{
public:
    // Not part of infRawSink: openPrinterSink opens the job before it hands the sink out, so the
    // holder can write at once.
    bool open(const QString& printer) { return m_job.open(printer, QStringLiteral("Label")); }
    qint64 write(const QByteArray& bytes) override { return m_job.write(bytes); }
    bool finish() override { return m_job.finish(); }
    bool cancel() override { return m_job.cancel(); }
    QString getLastError() const override { return m_job.getLastError(); }

private:
    RawPrintJob m_job;
};

// The failed flag is set by writeRaw and not taken back; closeSink reads it to decide between
// finishing and cancelling.
struct OpenJob {
    std::unique_ptr<infRawSink> sink;
    bool failed = false;
};

// Handles count up from 1, because 0 in a draw device means that no job is open. A closed job's
// number is not given out again, so an old handle finds nothing.
struct Jobs {
    std::map<qintptr, OpenJob> open;
    qintptr next = 1;
    SinkFactory factory;
    QString lastError;
};

Jobs& jobs()
{
    // Built on first use, so it is ready even for a call made while other static objects are still
    // being set up.
    static Jobs all;
    return all;
}

std::unique_ptr<infRawSink> openPrinterSink(const QString& printer, QString& error)
{
    auto sink = std::make_unique<CupsSink>();
    if (sink->open(printer))
        return sink;
    // The reason has to be copied out here, since the sink is destroyed on return.
    error = sink->getLastError();
    return nullptr;
}

void failJob(const QString& procedure, const QString& text)
{
    // Stored as well as reported, so getLastError can answer until a later job obtains its sink.
    jobs().lastError = text;
    modCLShare::reportError(procedure, 5, text);
}

// Windows-1252 at 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t kAnsiHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::shared_ptr<DrawSurface> scratchSurface(const clsDrawContext& context, qint32 width, qint32 height,
                                            quint32 background)
{
    const int dpi = getPrinterDPI(context);
    const qint32 w = toDots(dpi, width);
    const qint32 h = toDots(dpi, height);
    // Multiplied as 64-bit, since two 32-bit sizes can overflow. A 4000 by 6000 label at 300 dpi
    // gives 1200 × 1800 = 2,160,000 dots, far below the limit of 67,108,864; a size that rounds to
    // no dots is refused as well.
    if (w <= 0 || h <= 0 || qint64(w) * h > 64LL * 1024 * 1024)
        return nullptr;
    auto surface = std::make_shared<DrawSurface>(w, h, dpi, dpi);
    // The surface takes the object's own size in thousandths of an inch as its scale, so objects
    // draw in design units whatever the resolution.
    surface->setScale(0, 0, width, height);
    surface->backColor = background;
    surface->clear();
    return surface;
}

QImage finished(const std::shared_ptr<DrawSurface>& surface)
{
    // Painting has to end before the image is taken from the surface.
    surface->endPainting();
    return surface->image();
}

// A context that draws into the scratch bitmap as a picture box, with the record values of the
// label being printed.
clsDrawContext scratchContext(const clsDrawContext& context, const std::shared_ptr<DrawSurface>& surface)
{
    clsDrawContext scratch;
    // The copy comes first, because the lines below replace the device and the job handle that it
    // brings along. With handle 0 the drawing cannot reach the open print job.
    scratch.assignObject(context);
    scratch.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
    scratch.getDrawDevice().setHPrinter(0);
    // Failures copied from the label's context would otherwise be taken for failures of this
    // drawing, which renderBarcode2d checks.
    scratch.clearDrawFailures();
    return scratch;
}
} // namespace

qint64 MemorySink::write(const QByteArray& data)
{
    qint64 take = data.size();
    // With a limit of 10 and 8 bytes held, a write of 5 takes 2. The short count is what makes
    // writeRaw fail the job. A negative limit takes everything.
    if (m_limit >= 0)
        take = std::min<qint64>(take, std::max<qint64>(0, m_limit - m_state->bytes.size()));
    m_state->bytes.append(data.left(take));
    return take;
}

bool MemorySink::finish()
{
    m_state->finished = true;
    return true;
}

bool MemorySink::cancel()
{
    m_state->cancelled = true;
    return true;
}

void setSinkFactory(SinkFactory factory) { jobs().factory = std::move(factory); }

qintptr openSink(std::unique_ptr<infRawSink> sink)
{
    // A null sink gets the handle 0, so the table holds no entry for it.
    if (!sink)
        return 0;
    Jobs& all = jobs();
    const qintptr handle = all.next++;
    all.open.emplace(handle, OpenJob{std::move(sink), false});
    return handle;
}

// The table keeps ownership: the pointer is good only until closeSink is called for the handle.
infRawSink* getSink(qintptr handle)
{
    const auto it = jobs().open.find(handle);
    return it == jobs().open.end() ? nullptr : it->second.sink.get();
}

bool hasWriteFailed(qintptr handle)
{
    const auto it = jobs().open.find(handle);
    return it != jobs().open.end() && it->second.failed;
}

bool closeSink(qintptr handle, bool finish)
{
    auto it = jobs().open.find(handle);
    if (it == jobs().open.end())
        return false;
    // The sink leaves the table before it is finished or cancelled, so the handle is unknown from
    // here on and the sink is destroyed on return, whichever way it ends.
    std::unique_ptr<infRawSink> sink = std::move(it->second.sink);
    const bool failed = it->second.failed;
    jobs().open.erase(it);
    if (!sink)
        return false;
    if (finish && !failed) {
        if (sink->finish())
            return true;
        // The sink's own reason is read while the sink still exists.
        failJob(QStringLiteral("modThermal.endLabelJob"),
                QStringLiteral("The label printer did not accept the job. %1").arg(sink->getLastError()).trimmed());
        return false;
    }
    // Reached when a cancel was asked for or when a write had failed. The first case answers true,
    // the second false; the failed write was already reported by writeRaw.
    sink->cancel();
    return !finish;
}

int getPrinterTypeOfContext(const clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    return document ? document->getPrinterSettings()->getPrinterType() : modPrinterKinds::ptNoPrinter;
}

int getPrinterDPI(const clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    const int dpi = document ? document->getPrinterSettings()->getPrintDPI() : 0;
    return dpi > 0 ? dpi : kDefaultDPI;
}

// nearbyint follows the current rounding mode, which by default takes halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

qint32 toDots(int dpi, double thousandths)
{
    // At 203 dpi a length of 1500 is 304.5 dots and becomes 304.
    const double dots = roundHalfEven(double(dpi) * thousandths / 1000.0);
    // Limited before the cast, because converting a double outside the range of qint32 is
    // undefined.
    return qint32(std::clamp(dots, -2147483648.0, 2147483647.0));
}

QByteArray toAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // In these two ranges the code page and Unicode use the same numbers, so the value is the
        // byte.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char byte = '?';
        for (int i = 0; i < 32; ++i) {
            if (kAnsiHigh[i] == u && u != 0) {
                byte = char(0x80 + i);
                break;
            }
        }
        out.append(byte);
    }
    return out;
}

QString getLastError() { return jobs().lastError; }

bool startLabelJob(clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    const QString printer = document ? document->getPrinterSettings()->getPrinterName() : QString();
    QString error;
    // A factory that was set takes the place of the printer queue altogether; there is no falling
    // back to the queue when it yields no sink.
    std::unique_ptr<infRawSink> sink = jobs().factory ? jobs().factory(printer, error) : openPrinterSink(printer, error);
    if (!sink) {
        failJob(QStringLiteral("modThermal.startLabelJob"),
                QStringLiteral("The label printer %1 cannot take a job. %2").arg(printer, error).trimmed());
        return false;
    }
    jobs().lastError.clear();
    const qintptr handle = openSink(std::move(sink));
    // The handle goes into the context before the header is written, because abortLabelJob finds
    // the job there if the header fails.
    context.getDrawDevice().setHPrinter(handle);
    bool header = true;
    switch (getPrinterTypeOfContext(context)) {
    case modPrinterKinds::ptEPL2: header = modEPL2::writeJobHeader(context, handle); break;
    case modPrinterKinds::ptZPL2: header = modZPL2::writeJobHeader(context, handle); break;
    // Another printer type opens a job without a header, but startLabelPage then answers false for
    // it.
    default: break;
    }
    // Both are tested, so a short write also counts when the header procedure itself answers true.
    // The abort takes the job off the table and clears the handle.
    if (!header || hasWriteFailed(handle)) {
        abortLabelJob(context);
        return false;
    }
    return true;
}

bool endLabelJob(clsDrawContext& context)
{
    const qintptr handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    // Cleared before closing, so the context does not keep a dead handle even when the printer
    // refuses the job.
    context.getDrawDevice().setHPrinter(0);
    return closeSink(handle, true);
}

bool startLabelPage(clsDrawContext& context)
{
    const qintptr handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    // Starts as false, so a printer type without a language here starts no page.
    bool written = false;
    switch (getPrinterTypeOfContext(context)) {
    case modPrinterKinds::ptEPL2: written = modEPL2::writePageStart(handle); break;
    case modPrinterKinds::ptZPL2: written = modZPL2::writePageStart(handle); break;
    default: break;
    }
    return written && !hasWriteFailed(handle);
}

bool endLabelPage(clsDrawContext& context)
{
    const qintptr handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    bool written = false;
    switch (getPrinterTypeOfContext(context)) {
    case modPrinterKinds::ptEPL2: written = modEPL2::writePageEnd(context); break;
    case modPrinterKinds::ptZPL2: written = modZPL2::writePageEnd(context); break;
    default: break;
    }
    // The flag covers the whole job, so a short write of an object earlier on the page shows here
    // even when the page end itself was written.
    return written && !hasWriteFailed(handle);
}

bool abortLabelJob(clsDrawContext& context)
{
    const qintptr handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    context.getDrawDevice().setHPrinter(0);
    // Answers true once an open job has been told to cancel; the sink's own answer to the cancel
    // is not passed on.
    return closeSink(handle, false);
}

int getLabelCopies(clsDrawContext& context)
{
    const int copies = context.getPrintContext().getNumDuplicateCopies();
    switch (getPrinterTypeOfContext(context)) {
    case modPrinterKinds::ptEPL2: return modEPL2::getDeviceCopies(copies);
    case modPrinterKinds::ptZPL2: return modZPL2::getDeviceCopies(copies);
    default: return 0;
    }
}

bool paintLabelPicture(clsDrawContext& context, const QImage& picture, double x, double y, double width,
                       double height)
{
    switch (getPrinterTypeOfContext(context)) {
    case modPrinterKinds::ptEPL2: return modEPL2::writePicture(context, picture, x, y, width, height, true);
    case modPrinterKinds::ptZPL2: return modZPL2::writePicture(context, picture, x, y, width, height, true);
    default: return false;
    }
}

// Converted first, so the count returned is in bytes of the code page, one for each UTF-16 unit of
// the text.
qint64 writeRaw(qintptr handle, const QString& text) { return writeRaw(handle, toAnsi(text)); }

qint64 writeRaw(qintptr handle, const QByteArray& bytes)
{
    auto it = jobs().open.find(handle);
    if (handle == 0 || it == jobs().open.end() || !it->second.sink)
        return 0;
    OpenJob& job = it->second;
    const qint64 written = job.sink->write(bytes);
    // Only the first short write is reported. Later writes still reach the sink, but the job stays
    // failed and closeSink will cancel it.
    if (written != bytes.size() && !job.failed) {
        job.failed = true;
        failJob(QStringLiteral("modThermal.writeRaw"),
                QStringLiteral("The label printer took %1 of %2 bytes; the job is not printed. %3")
                    .arg(written)
                    .arg(bytes.size())
                    .arg(job.sink->getLastError())
                    .trimmed());
    }
    return written;
}

QByteArray getPictureBits(const QImage& picture, int width, int height, bool dither)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    // On white, so that transparent parts print nothing.
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // Smooth scaling suits the dithered case. Without dithering, blended greys at the edges
        // would only be cut to black or white again.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, dither);
        painter.drawImage(QRect(0, 0, width, height), picture);
    }
    const QImage mono = canvas.convertToFormat(
        QImage::Format_Mono, Qt::MonoOnly | (dither ? Qt::DiffuseDither : Qt::ThresholdDither));
    const int row = bytesPerRow(width);
    // Starts all white, so the padding needs no further care. For a width of 100 a row has 16
    // bytes, of which 13 are used, and bytes 13 to 15 stay 0xFF.
    QByteArray bits(qsizetype(row) * height, char(0xFF));
    const int used = (width + 7) / 8;
    // The last used byte keeps white in the bits beyond the picture.
    const uchar tail = (width % 8) ? uchar(0xFF >> (width % 8)) : uchar(0);
    // Whole bytes can be copied only if one of the two colours is dark and the other light;
    // otherwise each dot is judged by itself below.
    if (mono.colorCount() == 2 && (qGray(mono.color(0)) < 128) != (qGray(mono.color(1)) < 128)) {
        // Bit 1 is colour 1: where that is black the bits are turned over, so that 0 is black.
        const bool oneIsBlack = qGray(mono.color(1)) < qGray(mono.color(0));
        for (int y = 0; y < height; ++y) {
            const uchar* in = mono.constScanLine(y);
            uchar* out = reinterpret_cast<uchar*>(bits.data()) + qsizetype(row) * y;
            for (int i = 0; i < used; ++i)
                out[i] = oneIsBlack ? uchar(~in[i]) : in[i];
            // At a width of 100 the last used byte holds 4 dots, so tail is 0x0F and sets the 4
            // spare bits to white. At a multiple of 8 it is 0 and changes nothing.
            out[used - 1] |= tail;
        }
        return bits;
    }
    for (int y = 0; y < height; ++y) {
        char* out = bits.data() + qsizetype(row) * y;
        for (int x = 0; x < width; ++x) {
            // Clears the bit of a dark dot, the leftmost dot being the highest bit: x = 10 is byte
            // 1 with mask 0x80 >> 2 = 0x20.
            if (qGray(mono.pixel(x, y)) < 128)
                out[x >> 3] = char(uchar(out[x >> 3]) & ~(0x80u >> (x & 7)));
        }
    }
    return bits;
}

QImage renderRectangle(const clsDrawContext& context, const clsRectangle& rectangle, qint32 left, qint32 top,
                       qint32 width, qint32 height, quint32 fillColour)
{
    const auto surface = scratchSurface(context, width, height, fillColour);
    if (!surface)
        return {};
    // A copy is moved, so the design's rectangle keeps its place. Moving by -left and -top brings
    // the given corner to the bitmap's origin.
    clsRectangle copy;
    copy.assignObject(rectangle);
    copy.move(-left, -top);
    clsDrawContext scratch = scratchContext(context, surface);
    copy.draw(scratch);
    return finished(surface);
}

QImage renderText(const clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 width,
                  qint32 height)
{
    const auto surface = scratchSurface(context, width, height, 0xFFFFFF);
    if (!surface || !layout)
        return {};
    clsDrawContext scratch = scratchContext(context, surface);
    // A layout that cannot draw gives a null image, which writeTextAsPicture notes as a failure
    // instead of sending a blank.
    if (!layout->draw(scratch, textRTF, 0, 0))
        return {};
    return finished(surface);
}

QImage renderImage(const clsDrawContext& context, const PicturePtr& picture, qint32 width, qint32 height,
                   bool keepAspect)
{
    const auto surface = scratchSurface(context, width, height, 0xFFFFFF);
    if (!surface || !modPictureBox::hasImage(picture))
        return {};
    if (keepAspect) {
        modPictureBox::paintMaintainingAspectRatio(surface.get(), picture, 0, 0, width, height);
    } else if (QPainter* painter = surface->painter()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Stretched over the bitmap's full size in dots, whatever the picture's proportions.
        painter->drawImage(QRectF(0, 0, surface->pixelWidth(), surface->pixelHeight()), picture->getImage());
    }
    return finished(surface);
}

QImage renderBarcode2d(const clsDrawContext& context, const clsBarcode2d& barcode)
{
    const auto surface = scratchSurface(context, barcode.getWidth(), barcode.getHeight(), 0xFFFFFF);
    if (!surface)
        return {};
    // Drawn from a copy set to 0, 0, because the bitmap is only as large as the symbol's box.
    clsBarcode2d copy;
    copy.assignObject(barcode);
    copy.setLeft(0);
    copy.setTop(0);
    clsDrawContext scratch = scratchContext(context, surface);
    copy.draw(scratch);
    // A symbol whose drawing failed is withheld, so the caller gets a null image and not an
    // incomplete symbol.
    if (scratch.hasDrawFailures())
        return {};
    return finished(surface);
}

RectRecord boxToRect(const clsBoundingBox& box) { return {box.getXMin(), box.getYMin(), box.getXMax(), box.getYMax()}; }

namespace {
// Passes the calls of the writer interface on to plain functions, so a language supplies a table
// and no class of its own. The pointers are called without a test, so every entry of the table
// must be set.
class LanguageWriter : public infThermalWriter
{
public:
    explicit LanguageWriter(const LanguageProcs& procs) : m_procs(procs) {}
    bool writeRectangle(clsDrawContext& context, const clsRectangle& rectangle, qint32 xMin, qint32 yMin, qint32 xMax,
                        qint32 yMax, double lineWidth, int fillPattern, quint32 fillColour) override
    {
        // The box procedure takes a whole line width, so a fraction is rounded half to even: 2.5
        // becomes 2.
        return m_procs.writeBox(context, rectangle, xMin, yMin, xMax, yMax, qint32(roundHalfEven(lineWidth)),
                                fillPattern, fillColour);
    }
    bool writeLine(clsDrawContext& context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth) override
    {
        return m_procs.writeLine(context, x1, y1, x2, y2, lineWidth);
    }
    bool writePicture(clsDrawContext& context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width,
                      qint32 height, bool keepAspect) override
    {
        return m_procs.writeImage(context, picture, x, y, width, height, keepAspect);
    }
    bool writeText(clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
                   qint32 width, qint32 height) override
    {
        return m_procs.writeText(context, layout, textRTF, left, top, width, height);
    }
    bool writeBarcode(clsDrawContext& context, clsBarcode& barcode) override
    {
        return m_procs.writeBarcode(context, barcode);
    }
    bool writeBarcode2d(clsDrawContext& context, clsBarcode2d& barcode, const QString& data) override
    {
        return m_procs.writeBarcode2d(context, barcode, data);
    }

private:
    LanguageProcs m_procs;
};

// The answer is always false, so a caller can note the failure and return it in one statement.
bool noteNotSent(const QString& procedure, const QString& what)
{
    modDrawStatus::noteFailure(procedure, 0, QStringLiteral("The %1 was not sent to the label printer.").arg(what));
    return false;
}
} // namespace

std::shared_ptr<infThermalWriter> makeLanguageWriter(const LanguageProcs& procs)
{
    return std::make_shared<LanguageWriter>(procs);
}

bool sendObject(clsDrawContext& context, const QString& procedure, const QString& what, const QByteArray& bytes)
{
    const qintptr handle = context.getDrawDevice().getHPrinter();
    // The handle is tested separately because writeRaw answers 0 without a job, which would equal
    // the size of an empty byte array and pass for success.
    if (handle != 0 && writeRaw(handle, bytes) == bytes.size())
        return true;
    return noteNotSent(procedure, what);
}

PictureDots getPictureDots(const clsDrawContext& context, const QImage& picture, double x, double y, double width,
                           double height, bool dither)
{
    const int dpi = getPrinterDPI(context);
    PictureDots dots;
    // A place left of or above the label is moved to 0 without cutting the picture: x = -20 at 203
    // dpi is -4 dots and becomes 0. A negative size becomes 0 as well, and getPictureBits then
    // returns no bits.
    dots.x = std::max(0, toDots(dpi, x));
    dots.y = std::max(0, toDots(dpi, y));
    dots.width = std::max(0, toDots(dpi, width));
    dots.height = std::max(0, toDots(dpi, height));
    dots.bits = getPictureBits(picture, dots.width, dots.height, dither);
    return dots;
}

bool writeBoxAsPicture(clsDrawContext& context, PictureProc writePicture, const QString& procedure,
                       const clsRectangle& rectangle, qint32 left, qint32 top, qint32 right, qint32 bottom,
                       quint32 fillColour)
{
    // The box comes as edges, but the bitmap and the picture command take sizes, hence the
    // differences. If right is not beyond left, or bottom not beyond top, there is no bitmap and
    // the failure is noted.
    const QImage picture = renderRectangle(context, rectangle, left, top, right - left, bottom - top, fillColour);
    if (picture.isNull())
        return noteNotSent(procedure, QStringLiteral("rectangle"));
    return writePicture(context, picture, left, top, right - left, bottom - top, false);
}

bool writeTextAsPicture(clsDrawContext& context, PictureProc writePicture, const QString& procedure,
                        infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top, qint32 width,
                        qint32 height)
{
    const QImage picture = renderText(context, layout, textRTF, width, height);
    if (picture.isNull())
        return noteNotSent(procedure, QStringLiteral("text"));
    return writePicture(context, picture, left, top, width, height, false);
}

bool writeImageAsPicture(clsDrawContext& context, PictureProc writePicture, const QString& procedure,
                         const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height, bool keepAspect)
{
    // keepAspect is settled here, while the bitmap is drawn. The bitmap covers the full width and
    // height either way, so the picture command gets the object's size unchanged.
    const QImage image = renderImage(context, picture, width, height, keepAspect);
    if (image.isNull())
        return noteNotSent(procedure, QStringLiteral("picture"));
    return writePicture(context, image, x, y, width, height, true);
}

void installWriters()
{
    modThermalWriters::installWriter(modPrinterKinds::ptEPL2, modEPL2::makeWriter());
    modThermalWriters::installWriter(modPrinterKinds::ptZPL2, modZPL2::makeWriter());
}

namespace {
// The constant exists for its initialiser, which installs the writers during static
// initialisation. The language fixes no order for that between source files, so installWriter and
// the two makeWriter functions must not rely on another file's static objects being built already.
const bool installed = [] {
    installWriters();
    return true;
}();
}

} // namespace modThermal
