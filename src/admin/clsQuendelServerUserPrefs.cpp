/*
 * Gathers a user's plain switches, recent files and option groups into one tagged text and splits
 * such a text up again. Reading works by subtraction: each part that has an owner is taken out of
 * a working copy, and what remains is kept as raw text that writing appends at the end. A part
 * must therefore be both taken out when read and written by its owner, or it would be lost or
 * stored twice. The barcode, grid, database and template objects are not written from here.
 */
#include "admin/clsQuendelServerUserPrefs.h"

#include "platform/BarcodeOptions.h"
#include "platform/PrinterOptions.h"
#include "print/clsOptionsTemplates.h"
#include "platform/clsFontSymbol.h"
#include "admin/clsOptionsDatabase.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsOptionsLayers.h"
#include "admin/clsOptionsWizard.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsOptionsHistory.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsQuendelServerUserPrefs);

// Every group starts with its own object. History, layers and wizard have no setter to replace
// them, which is why reading and writing use them without the null checks made for the drawing,
// font symbol and printer groups.
clsQuendelServerUserPrefs::clsQuendelServerUserPrefs()
    : m_drawing(std::make_shared<clsOptionsDesign>()),
      m_barcode(std::make_shared<BarcodeOptions>()),
      m_grid(std::make_shared<clsOptionsGrid>()),
      m_database(std::make_shared<clsOptionsDatabase>()),
      m_printer(std::make_shared<PrinterOptions>()),
      m_fontSymbol(std::make_shared<clsFontSymbol>()),
      m_templates(std::make_shared<clsOptionsTemplates>()),
      m_history(std::make_shared<clsOptionsHistory>()),
      m_layers(std::make_shared<clsOptionsLayers>()),
      m_wizard(std::make_shared<clsOptionsWizard>())
{
}

clsQuendelServerUserPrefs::~clsQuendelServerUserPrefs() = default;

namespace {
constexpr int kMaxRecentFiles = 3;
const QString kRecentFiles = QStringLiteral("RecentFiles");
const QString kDrawMode = QStringLiteral("DrawMode");
const QString kImageSourceChoice = QStringLiteral("ImageSourceChoice");
const QString kDataSourceChoice = QStringLiteral("DataSourceChoice");
const QString kTextStyle = QStringLiteral("TextStyle");
const QString kFitToBox = QStringLiteral("FitToBox");
// The last symbol inserted from the symbol grid; the favourites' items use the same block name,
// so it is read only after their block has been taken out.
const QString kFontSymbol = QStringLiteral("FontSymbol");
const QString kFontName = QStringLiteral("FontName");
const QString kSymbol = QStringLiteral("Symbol");
} // namespace

void clsQuendelServerUserPrefs::addFileToRecentFiles(const QString& path)
{
    // Any other file is ignored and leaves the list as it was; the ending may be in either letter
    // case.
    if (!path.endsWith(QStringLiteral(".wkv"), Qt::CaseInsensitive))
        return;
    for (int i = 0; i < m_recentFiles.size(); ++i) {
        // The old entry goes before the new one is put in front, so reopening a file moves it up
        // and takes over the new spelling. With a, b, c held, adding B gives B, a, c, while adding
        // d gives d, a, b.
        if (m_recentFiles.at(i).compare(path, Qt::CaseInsensitive) == 0) {
            m_recentFiles.removeAt(i);
            break;
        }
    }
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > kMaxRecentFiles)
        m_recentFiles.removeLast();
}

QString clsQuendelServerUserPrefs::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList files;
    for (const QString& f : m_recentFiles)
        files << f;
    // Favourites, font symbol, drawing, history and layers are written only when they hold
    // something worth keeping, whereas the switches and the wizard's block are written each time.
    // The unclaimed blocks come last, as they were kept by readObject.
    const QString content = s.writeCollection(kRecentFiles, files) + QStringLiteral("\r\n")
                          + s.writeValue(kDrawMode, m_drawMode) + s.writeValue(kImageSourceChoice, m_imageSourceChoice)
                          + s.writeValue(kDataSourceChoice, m_dataSourceChoice) + s.writeValue(kTextStyle, m_textStyle)
                          + s.writeBoolean(kFitToBox, m_fitToBox)
                          + (m_favoriteSymbols->getNumberOfSymbols() > 0 ? m_favoriteSymbols->writeObject() : QString())
                          + (m_fontSymbol && !(m_fontSymbol->getFontName().isEmpty() && m_fontSymbol->getSymbol().isEmpty())
                                 ? s.writeBlock(kFontSymbol, s.writeString(kFontName, m_fontSymbol->getFontName())
                                                                 + s.writeString(kSymbol, m_fontSymbol->getSymbol()))
                                 : QString())
                          + (m_drawing && m_drawing->hasOwnCustomColors() ? m_drawing->writeObject() : QString())
                          + (m_history->hasColumnWidths() ? m_history->writeObject() : QString())
                          + (m_layers->isStored() ? m_layers->writeObject() : QString())
                          + m_wizard->writeObject() + (m_printer ? m_printer->writeObject() : QString())
                          + m_groupBlocks;
    return s.writeBlock(getSaveTag(), content);
}

bool clsQuendelServerUserPrefs::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QStringList files;
    // The list and the switches are read from the full text, before anything is removed from the
    // working copy below.
    for (const QVariant& v : s.readCollection(text, kRecentFiles))
        files << v.toString();
    m_recentFiles = files;
    // The draw mode is written but not read: the designer starts without record preview.
    m_imageSourceChoice = s.readInt(text, kImageSourceChoice, m_imageSourceChoice);
    // A missing source choice keeps the held value, whereas a missing text style or fit-to-box
    // goes back to the new-object setting.
    m_dataSourceChoice = s.readInt(text, kDataSourceChoice, m_dataSourceChoice);
    m_textStyle = s.readInt(text, kTextStyle, 2);
    m_fitToBox = s.readBoolean(text, kFitToBox, true);
    // What remains of the content are the option groups' blocks.
    QString rest = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // Without a favourites block the object is still asked to read, with an empty text.
    m_favoriteSymbols->readObject(s.hasTag(rest, m_favoriteSymbols->getSaveTag()) ? s.takeBlock(rest, m_favoriteSymbols->getSaveTag())
                                                                                   : QString());
    if (m_fontSymbol) {
        // The block is taken out with its tag still on, so its content has to be unwrapped before
        // the two strings are read. With no font symbol object the block stays in the remaining
        // text and is written back from there.
        const QString own = s.readBlock(s.takeBlock(rest, kFontSymbol), kFontSymbol);
        m_fontSymbol->setFontName(s.readString(own, kFontName));
        m_fontSymbol->setSymbol(s.readString(own, kSymbol));
    }
    // An empty text puts all sixteen colours back on the grey ramp, so colours of an earlier read
    // do not linger.
    if (m_drawing)
        m_drawing->readObject(s.hasTag(rest, m_drawing->getSaveTag()) ? s.takeBlock(rest, m_drawing->getSaveTag()) : QString());
    // These values have been read already; removing their keys keeps them out of the remaining
    // text, which would otherwise add a second copy of each at the next write.
    for (const QString& key : {kRecentFiles, kDrawMode, kImageSourceChoice, kDataSourceChoice, kTextStyle, kFitToBox})
        s.takeBlock(rest, key);
    // These groups read even when their block is absent: history then ends up empty, layers has no
    // placement and the wizard falls back to its read defaults.
    m_history->readObject(s.takeBlock(rest, m_history->getSaveTag()));
    m_layers->readObject(s.takeBlock(rest, m_layers->getSaveTag()));
    m_wizard->readObject(s.takeBlock(rest, m_wizard->getSaveTag()));
    // Without a printer object its block is left in the remaining text and so survives the next
    // write.
    if (m_printer)
        m_printer->readObject(s.takeBlock(rest, m_printer->getSaveTag()));
    // Must come after the last takeBlock, since whatever is still here is written back as it
    // stands.
    m_groupBlocks = rest.trimmed();
    return true;
}

bool clsQuendelServerUserPrefs::assignObject(const infPersistentObject& other)
{
    // An object of another class is refused with false and changes nothing.
    const auto* o = dynamic_cast<const clsQuendelServerUserPrefs*>(&other);
    if (!o)
        return false;
    // The argument's own type selects the overload for this class, not this method again. That
    // overload copies the shared pointers, so afterwards both preferences refer to the same option
    // groups.
    assignObject(*o);
    return true;
}
