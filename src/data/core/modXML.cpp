/*
 * Writes the text columns of the current record as XML, reads a command reply, and puts the column
 * updates from that reply back into the record. Parsing and applying are separate steps:
 * applyColumnUpdates looks at neither the result code nor wellFormed, so judging the reply is left
 * to the caller.
 */
#include "data/core/modXML.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace modXML {

QString getRecordValuesXml(clsWDORecordset* records)
{
    if (!records || !records->isPointingToValidRecord())
        return {};
    const auto columns = records->getFetchableWDOXColumnList();
    const auto text = columns ? columns->getCharacterColumnList() : nullptr;
    if (!text)
        return {};
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("recordvalues"));
    for (const QString& name : text->getColumnNames()) {
        if (name.isEmpty())
            continue;
        // A column without a value still gets its element, so the receiver sees the name with
        // empty content.
        writer.writeStartElement(QStringLiteral("databasecolumn"));
        writer.writeAttribute(QStringLiteral("columnname"), name);
        const QVariant value = records->getFieldValue(name);
        if (!value.isNull() && !value.toString().isEmpty())
            writer.writeCharacters(value.toString());
        writer.writeEndElement();
    }
    writer.writeEndElement();
    if (writer.hasError()) {
        modCLShare::reportError(QStringLiteral("modXML.getRecordValuesXml"), 5);
        return {};
    }
    return xml;
}

CommandResult readCommandResult(const QString& reply)
{
    CommandResult result;
    if (reply.trimmed().isEmpty())
        return result;
    QXmlStreamReader reader(reply);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("commandresult"))
        return result;
    bool haveCode = false;
    int code = -1;
    // Collects the parts as they are read; the untouched default is returned instead if the
    // document turns out to be broken.
    CommandResult read;
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String("dbcolumnupdate")) {
            // The attribute must be read first, because readElementText moves the reader on to the
            // end of the element.
            const QString column = reader.attributes().value(QStringLiteral("columnname")).toString();
            read.columnUpdates.append({column, reader.readElementText()});
        } else if (name == QLatin1String("resultcode")) {
            const QString text = reader.readElementText().trimmed();
            // The first code that parses as a whole number counts, and later ones are ignored. The
            // other texts work the opposite way: a repeated element replaces the earlier one.
            if (!haveCode)
                code = text.toInt(&haveCode);
        } else if (name == QLatin1String("errormessage")) {
            read.errorMessage = reader.readElementText();
        } else if (name == QLatin1String("resulttext")) {
            read.resultText = reader.readElementText();
        } else if (name == QLatin1String("command")) {
            read.command = reader.readElementText();
        } else {
            reader.skipCurrentElement();
        }
    }
    // The rest of the document must parse too: a reply cut short is not an answer.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return result;
    read.wellFormed = haveCode;
    // A failed toInt leaves 0 in code, which could pass for a real result, so -1 is put back.
    read.resultCode = haveCode ? code : -1;
    return read;
}

int applyColumnUpdates(clsWDORecordset* records, const CommandResult& result)
{
    if (!records)
        return 0;
    int tried = 0;
    for (const auto& update : result.columnUpdates) {
        if (update.first.isEmpty())
            continue;
        QVariant value = update.second;
        records->setFieldValue(update.first, value);
        // Counts attempts, not successes: the outcome of setFieldValue is not examined.
        ++tried;
    }
    // One save after the loop stores all the changes to the row together.
    if (tried > 0)
        records->executeActionUpdate();
    return tried;
}

} // namespace modXML
