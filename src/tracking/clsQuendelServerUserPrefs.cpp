/*
 * Reads, writes and assigns a user's preferences as one piece of tagged text. readObject stores
 * the text without parsing it, and writeObject hands the same text back, so a round trip loses
 * nothing. The constructor gives each option group a default object, so the getters return usable
 * objects before anything is set.
 */
#include "tracking/clsQuendelServerUserPrefs.h"

#include "platform/BarcodeOptions.h"
#include "platform/PrinterOptions.h"
#include "platform/clsFontSymbol.h"
#include "tracking/clsOptionsDatabase.h"
#include "tracking/clsOptionsDesign.h"
#include "tracking/clsOptionsGrid.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsQuendelServerUserPrefs);

clsQuendelServerUserPrefs::clsQuendelServerUserPrefs()
    : m_drawing(std::make_shared<clsOptionsDesign>()),
      m_barcode(std::make_shared<BarcodeOptions>()),
      m_grid(std::make_shared<clsOptionsGrid>()),
      m_database(std::make_shared<clsOptionsDatabase>()),
      m_printer(std::make_shared<PrinterOptions>()),
      m_fontSymbol(std::make_shared<clsFontSymbol>())
{
}

clsQuendelServerUserPrefs::~clsQuendelServerUserPrefs() = default;

QString clsQuendelServerUserPrefs::writeObject() const
{
    // With no stored text, an empty block under the save tag is written instead, so the result
    // still carries the tag.
    if (!m_text.isEmpty())
        return m_text;
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), QString());
}

bool clsQuendelServerUserPrefs::readObject(const QString& text)
{
    m_text = text;
    return true;
}

bool clsQuendelServerUserPrefs::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsQuendelServerUserPrefs*>(&other);
    if (!o)
        return false;
    // The static type of *o selects the overload for this class, not this method again, so there
    // is no recursion.
    assignObject(*o);
    return true;
}
