#pragma once

#include "platform/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class clsBarcode;
class clsBarcode2d;
class clsBoundingBox;
class clsDrawContext;
class clsRectangle;
class infTextLayout;
class infThermalWriter;

// The raw path to thermal label printers (printer types 6, EPL2, and 7, ZPL2): the label job
// named "Label" on the printer's queue, its page steps, the one raw write every printer-language
// writer goes through, the one-bit pictures both languages send, and the installation of the two
// languages' writers for the design objects. The job's handle lives in the draw context's draw
// device (0 when no job is open).
namespace modThermal {

// Where the bytes of one label job go: a raw job on the printer's queue, or memory.
class infRawSink
{
public:
    virtual ~infRawSink() = default;
    // The bytes taken: all of them, or fewer when the sink refused.
    virtual qint64 write(const QByteArray& bytes) = 0;
    // The job is complete and goes to the printer.
    virtual bool finish() = 0;
    // The job is dropped: nothing of it prints.
    virtual bool cancel() = 0;
    virtual QString getLastError() const { return {}; }
};

// A sink in memory (tests, measurements); it takes at most limit bytes when limit is 0 or more.
// What it received stays readable through its state after the job has closed it.
class MemorySink : public infRawSink
{
public:
    struct State {
        QByteArray bytes;
        bool finished = false;
        bool cancelled = false;
    };
    explicit MemorySink(qint64 limit = -1, std::shared_ptr<State> state = std::make_shared<State>())
        : m_limit(limit), m_state(std::move(state))
    {
    }
    qint64 write(const QByteArray& bytes) override;
    bool finish() override;
    bool cancel() override;
    std::shared_ptr<State> getState() const { return m_state; }

private:
    qint64 m_limit;
    std::shared_ptr<State> m_state;
};

// Opens the sink of a label job on the printer; none when the printer cannot take it.
using SinkFactory = std::function<std::unique_ptr<infRawSink>(const QString& printerName, QString& error)>;
// Replaces the sinks of later jobs; an empty factory brings back the printer queues.
void setSinkFactory(SinkFactory factory);
// Opens a job on a sink handed over directly; its handle, which the writers take.
qintptr openSink(std::unique_ptr<infRawSink> sink);
// The sink of an open handle; none for 0 or a closed one.
infRawSink* getSink(qintptr handle);
// Closes the handle's sink (finished or cancelled); false for an unknown handle.
bool closeSink(qintptr handle, bool finish);

// The printer type of the context's document; 8 (no printer) without a document.
int getPrinterTypeOfContext(const clsDrawContext& context);
// Dots per inch of the context's printer; 300 when it reports none.
int getPrinterDPI(const clsDrawContext& context);
// A length in thousandths of an inch as dots, rounded half to even.
qint32 toDots(int dpi, double thousandths);
double roundHalfEven(double value);
// The text in the printer's code page (Windows-1252); characters it lacks become "?".
QByteArray toAnsi(const QString& text);

// The job steps. startLabelJob opens the job and writes the language's header; a failure is
// reported and answers false. endLabelJob sends the job to the printer; abortLabelJob cancels it
// on the queue, so the page under way does not print.
bool startLabelJob(clsDrawContext& context);
bool endLabelJob(clsDrawContext& context);
bool startLabelPage(clsDrawContext& context);
bool endLabelPage(clsDrawContext& context);
bool abortLabelJob(clsDrawContext& context);
// The copies of the page that the printer makes itself; 0 for other printer types.
int getLabelCopies(clsDrawContext& context);
// A whole-page picture (thousandths of an inch) as the language's graphic.
bool paintLabelPicture(clsDrawContext& context, const QImage& picture, double x, double y, double width,
                       double height);
// The reason of the last job that failed; empty when none did.
QString getLastError();

// Writes the text into the open job in one write and answers the bytes written; 0 for handle 0. A
// short or failed write fails the job: it is reported, and the page end answers false.
qint64 writeRaw(qintptr handle, const QString& text);
qint64 writeRaw(qintptr handle, const QByteArray& bytes);
// True once a write of the job failed.
bool hasWriteFailed(qintptr handle);

// The picture scaled to width × height dots as one bit per dot, rows top first, each row padded
// to whole 32-bit words ((width + 31) / 32 × 4 bytes); a 0 bit is black and the padding is white.
// Photographs are dithered, other pictures cut at mid-grey. Empty for an empty size or picture.
QByteArray getPictureBits(const QImage& picture, int width, int height, bool dither = false);
inline int bytesPerRow(int width) { return ((width + 31) / 32) * 4; }

// The scratch bitmaps of the objects that both languages send as graphics, each of the object's
// size at the printer's resolution (thousandths of an inch in): the rectangle drawn in place with
// its fill colour behind it, the text drawn through its layout, the picture stretched or keeping
// its proportions on white. Null when nothing can be drawn.
QImage renderRectangle(const clsDrawContext& context, const clsRectangle& rectangle, qint32 left, qint32 top,
                       qint32 width, qint32 height, quint32 fillColour);
QImage renderText(const clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 width,
                  qint32 height);
QImage renderImage(const clsDrawContext& context, const PicturePtr& picture, qint32 width, qint32 height,
                   bool keepAspect);

// The 2-D symbol drawn into a white bitmap of its box, for the label's record.
QImage renderBarcode2d(const clsDrawContext& context, const clsBarcode2d& barcode);

// The edges of a box in the order of a Windows rectangle record, right and bottom inclusive (the
// design canvas uses it).
struct RectRecord {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};
RectRecord boxToRect(const clsBoundingBox& box);

// The object procedures of one printer language; the writer made from them hands the design
// objects' output to them.
struct LanguageProcs {
    bool (*writeLine)(clsDrawContext&, qint32, qint32, qint32, qint32, qint32);
    bool (*writeBox)(clsDrawContext&, const clsRectangle&, qint32, qint32, qint32, qint32, qint32, int, quint32);
    bool (*writeImage)(clsDrawContext&, const PicturePtr&, qint32, qint32, qint32, qint32, bool);
    bool (*writeText)(clsDrawContext&, infTextLayout*, const QString&, qint32, qint32, qint32, qint32);
    bool (*writeBarcode)(clsDrawContext&, clsBarcode&);
    bool (*writeBarcode2d)(clsDrawContext&, clsBarcode2d&, const QString&);
};
std::shared_ptr<infThermalWriter> makeLanguageWriter(const LanguageProcs& procs);

// A language's graphic command for a picture in thousandths of an inch.
using PictureProc = bool (*)(clsDrawContext&, const QImage&, double, double, double, double, bool);

// Sends one object's bytes into the context's job; a failed send is noted against procedure and
// makes the drawing of the object fail.
bool sendObject(clsDrawContext& context, const QString& procedure, const QString& what, const QByteArray& bytes);

// A picture's place and size in dots and its bits; the bits are empty when nothing can be sent.
struct PictureDots {
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    QByteArray bits;
};
PictureDots getPictureDots(const clsDrawContext& context, const QImage& picture, double x, double y, double width,
                           double height, bool dither);

// The objects both languages send as graphics, drawn through render… and sent through the
// language's picture command; a bitmap that cannot be drawn is noted against procedure.
bool writeBoxAsPicture(clsDrawContext& context, PictureProc writePicture, const QString& procedure,
                       const clsRectangle& rectangle, qint32 left, qint32 top, qint32 right, qint32 bottom,
                       quint32 fillColour);
bool writeTextAsPicture(clsDrawContext& context, PictureProc writePicture, const QString& procedure,
                        infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top, qint32 width,
                        qint32 height);
bool writeImageAsPicture(clsDrawContext& context, PictureProc writePicture, const QString& procedure,
                         const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height, bool keepAspect);

// Installs the EPL2 and ZPL2 writers for their printer types; runs when the library loads.
void installWriters();

} // namespace modThermal
