/*
 * Turns the columns chosen for manual update into a description of the input fields, and works out
 * what those fields hold or lack. getSlots combines the card source's column names with the column
 * attributes of the record view. Its list is then the input of getDefaultValues and
 * getMissingRequiredSlots, which go by position: value i belongs to slot i, so unused slots must
 * stay in the list.
 */
#include "tracking/modManualUpdateFields.h"

#include "data/format/clsDBColumnFormatBoolean.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsDropDownLists.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsDropDownListDesc.h"
#include "data/format/clsDropDownListProperties.h"
#include "dataui/modListVBControlsData.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/modString.h"

#include <algorithm>

namespace modManualUpdateFields {
namespace {

void describeInput(Slot& slot, const clsWDOColumnAttributes& attributes, const clsWDORecordView* view,
                   clsWDOSession* session)
{
    const auto formatting = attributes.getColumnFormatting();
    switch (attributes.getDataEntryType()) {
    case detNumeric:
        slot.inputKind = ikNumber;
        break;
    case detDateTime:
        slot.inputKind = ikDateTime;
        break;
    case detDropDownList: {
        const auto text = formatting ? formatting->getTextFormatting() : nullptr;
        // Any link of this chain may be absent. Without list properties the field becomes a closed
        // list, because free entries need an explicit permission.
        const auto lists = view ? view->getDropDownLists() : nullptr;
        const auto desc = lists && text ? lists->getDropDownListDesc(text->getDropDownListName()) : nullptr;
        const auto properties = desc ? desc->getDropDownListProperties() : nullptr;
        slot.inputKind = properties && properties->getAllowNonListEntries() ? ikOpenList : ikClosedList;
        slot.choices = modListVBControls::getDropDownListEntries(properties.get(), session,
                                                                text && text->getGenerateDropDownListFromDb(),
                                                                slot.column);
        break;
    }
    case detBoolean: {
        slot.inputKind = ikBoolean;
        const auto boolean = formatting ? formatting->getBooleanFormatting() : nullptr;
        // A column without boolean formatting is treated as style 0, True/False. Styles other than
        // 0 and 1 leave the texts empty.
        const int style = boolean ? boolean->getBooleanStyle() : 0;
        QStringList texts;
        if (style == 0)
            texts = {modProductCaption::captionTrue(), modProductCaption::captionFalse()};
        else if (style == 1)
            texts = {modProductCaption::captionYes(), modProductCaption::captionNo()};
        slot.choices = BoxEntries::fromTexts(texts, texts.isEmpty() ? -1 : 0);
        break;
    }
    default:
        slot.inputKind = ikText;
        break;
    }
}

} // namespace

QList<Slot> getSlots(const clsAdminResCardSource* cardSource, int purpose)
{
    // The list has kSlots entries from the start, so even a null card source gives the full number
    // of slots, all unused.
    QList<Slot> fieldSlots(kSlots);
    if (!cardSource)
        return fieldSlots;
    const QStringList fields = cardSource->getTrackOptions().getManualUpdateFieldsFor(purpose);
    const auto session = cardSource->getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    // Entry 0 of the list is not read: entry i fills slot i - 1. A list of four entries thus fills
    // the first three slots and leaves five unused.
    for (int i = 1; i <= kSlots && i < fields.size(); ++i) {
        Slot& slot = fieldSlots[i - 1];
        slot.column = fields.at(i);
        if (slot.column.isEmpty())
            continue;
        slot.caption = slot.column;
        const auto attributes = view ? view->getColumnAttributes(slot.column) : nullptr;
        // The slot already has its column and caption here and keeps the plain text input it was
        // created with.
        if (!attributes)
            continue;
        if (!attributes->getCaption().isEmpty())
            slot.caption = attributes->getCaption();
        slot.required = attributes->getIsRequired();
        describeInput(slot, *attributes, view.get(), session.get());
        const QString value = attributes->getUpdatedDefaultValue();
        slot.defaultValue = attributes->isFormattingEnabled() && !value.isEmpty() ? attributes->getFormattedData(value) : value;
    }
    return fieldSlots;
}

QString booleanValue(const QString& choiceText)
{
    return modString::parseBoolean(choiceText, true) ? QStringLiteral("True") : QStringLiteral("False");
}

QStringList getDefaultValues(const QList<Slot>& fieldSlots)
{
    QStringList values;
    for (const Slot& slot : fieldSlots) {
        QString value = slot.column.isEmpty() ? QString() : slot.defaultValue;
        // These two kinds accept only one of their choices, so the default must be one of them. An
        // open list keeps its default even when that is not among the entries.
        if (!slot.column.isEmpty() && (slot.inputKind == ikClosedList || slot.inputKind == ikBoolean)) {
            const auto& items = slot.choices.entries;
            const auto match = std::find_if(items.cbegin(), items.cend(), [&value](const BoxEntry& e) {
                return e.text.compare(value, Qt::CaseInsensitive) == 0;
            });
            // Takes the list's own spelling: with the choices Red and Blue, "blue" becomes "Blue"
            // and "green" falls back to "Red". For a Yes/No field, "no" becomes "No" and is then
            // written as "False".
            value = match != items.cend() ? match->text : (items.isEmpty() ? QString() : items.first().text);
            if (slot.inputKind == ikBoolean)
                value = booleanValue(value);
        }
        values << value;
    }
    return values;
}

QList<int> getMissingRequiredSlots(const QList<Slot>& fieldSlots, const QStringList& values)
{
    QList<int> missing;
    // value(i) gives an empty text beyond the end of the list, so a value that was not handed in
    // counts as blank.
    for (int i = 0; i < fieldSlots.size(); ++i)
        if (!fieldSlots.at(i).column.isEmpty() && fieldSlots.at(i).required && values.value(i).trimmed().isEmpty())
            missing << i + 1;
    return missing;
}

} // namespace modManualUpdateFields
