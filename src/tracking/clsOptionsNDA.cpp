/*
 * Holds the options of an agreement step together with an agreement text object that each instance
 * owns alone. Construction, copying and assignment all end in a filled text object, and
 * assignObject does the copying for the copy constructor and the assignment operator. The stored
 * form nests the agreement text as a block of its own among the other items, which is why reading
 * has to separate the two.
 */
#include "tracking/clsOptionsNDA.h"

#include "objects/clsCompositeField.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modProductCaption.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString clsOptionsNDA::defaultTitle() { return modProductCaption::captionNonDisclosureAgreement(); }

QString clsOptionsNDA::defaultDescription() { return modProductCaption::captionNDAInstructions(); }

clsOptionsNDA::clsOptionsNDA()
    : m_title(defaultTitle()), m_description(defaultDescription()), m_text(std::make_unique<clsCompositeField>())
{
}

clsOptionsNDA::~clsOptionsNDA() = default;

// The text object has to exist before assignObject runs, because setNDAText writes into it without
// checking. Title and description start empty here and are filled by the copy.
clsOptionsNDA::clsOptionsNDA(const clsOptionsNDA& other) : m_text(std::make_unique<clsCompositeField>())
{
    assignObject(&other);
}

clsOptionsNDA& clsOptionsNDA::operator=(const clsOptionsNDA& other)
{
    if (this != &other)
        assignObject(&other);
    return *this;
}

void clsOptionsNDA::assignObject(const clsOptionsNDA* other)
{
    // Built with the default constructor on each call, even when a source is given. Using the copy
    // constructor here would recurse, since that calls this method.
    const clsOptionsNDA defaults;
    const clsOptionsNDA& source = other ? *other : defaults;
    m_showNDA = source.m_showNDA;
    m_title = source.m_title;
    m_description = source.m_description;
    setNDAText(source.m_text.get());
    m_saveToFile = source.m_saveToFile;
    m_filePathFormula = source.m_filePathFormula;
    m_automaticallyPrint = source.m_automaticallyPrint;
    m_showPrintButton = source.m_showPrintButton;
}

bool clsOptionsNDA::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsOptionsNDA*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsOptionsNDA::setNDAText(const clsCompositeField* text)
{
    // The held object is overwritten, not replaced, so a pointer obtained earlier from getNDAText
    // stays valid and sees the new text.
    const clsCompositeField empty;
    m_text->assignObject(text ? *text : empty);
}

QString clsOptionsNDA::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString content;
    content += s.writeBoolean(QStringLiteral("ShowNDA"), m_showNDA) + kCrLf;
    content += s.writeString(QStringLiteral("Title"), m_title) + kCrLf;
    content += s.writeString(QStringLiteral("Description"), m_description) + kCrLf;
    // Written under the text object's own save tag, the same tag readObject uses to take it out
    // again.
    content += m_text->writeObject() + kCrLf;
    content += s.writeBoolean(QStringLiteral("SaveToFile"), m_saveToFile) + kCrLf;
    content += s.writeString(QStringLiteral("FilePathFormula"), m_filePathFormula) + kCrLf;
    content += s.writeBoolean(QStringLiteral("AutomaticallyPrint"), m_automaticallyPrint) + kCrLf;
    content += s.writeBoolean(QStringLiteral("ShowPrintButton"), m_showPrintButton) + kCrLf;
    return s.writeBlock(getSaveTag(), content);
}

bool clsOptionsNDA::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Accepts the whole block as writeObject produces it, or just its content without the
    // surrounding tag.
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The agreement text is taken out first: its own items must not answer for ours.
    const QString composite = s.takeBlock(own, m_text->getSaveTag());
    m_showNDA = s.readBoolean(own, QStringLiteral("ShowNDA"), false);
    // The tag is tested first so that a title stored as empty stays apart from a missing one; only
    // the missing one brings back the default caption.
    m_title = s.hasTag(own, QStringLiteral("Title")) ? s.readString(own, QStringLiteral("Title")) : defaultTitle();
    m_description = s.hasTag(own, QStringLiteral("Description")) ? s.readString(own, QStringLiteral("Description"))
                                                                 : defaultDescription();
    // Emptied even when no agreement block was found, so an object that is read into twice keeps
    // no text from the first time.
    const clsCompositeField empty;
    m_text->assignObject(empty);
    if (!composite.isEmpty())
        m_text->readObject(composite);
    m_saveToFile = s.readBoolean(own, QStringLiteral("SaveToFile"), false);
    m_filePathFormula = s.readString(own, QStringLiteral("FilePathFormula"));
    m_automaticallyPrint = s.readBoolean(own, QStringLiteral("AutomaticallyPrint"), false);
    // Defaults to true when the key is missing, unlike the other switches, to match the value a
    // new object starts with.
    m_showPrintButton = s.readBoolean(own, QStringLiteral("ShowPrintButton"), true);
    return true;
}
