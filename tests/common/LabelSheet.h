#pragma once

#include "common/BadgeRecords.h"
#include "data/query/clsWDOQuantity.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsCollObj.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/RtfCodec.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "util/clsSelectionList.h"

#include <QStringList>

// Label documents for print jobs: a sheet (or a card) of the given arrangement whose labels show
// "<<FirstName>> <<LastName>>" from the "Attendees" records of BadgeRecords, or a fixed text.
struct LabelSheet {
    static std::shared_ptr<clsObject> nameText(int x, int y, int width, int height, const QString& text)
    {
        QStringList columns;
        for (const QString& column : {QStringLiteral("FirstName"), QStringLiteral("LastName")})
            if (text.contains(QStringLiteral("<<%1>>").arg(column)))
                columns << column;
        return columnText(x, y, width, height, text, columns);
    }

    // A 14-point Arial text box whose text shows the named columns of the records.
    static std::shared_ptr<clsObject> columnText(int x, int y, int width, int height, const QString& text,
                                                 const QStringList& columns)
    {
        RtfCodec::CharFormat f;
        f.fontName = QStringLiteral("Arial");
        f.pointSize = 14;
        RtfCodec::Paragraph p;
        p.runs = {{text, f}};
        p.markFormat = f;
        clsTextField field;
        field.getTextProperties()->setTextStyle(clsText::tsBox);
        field.getTextProperties()->setTextRTF(RtfCodec::write({p}));
        field.getTextProperties()->setCoordinates(x, y, width, height);
        field.getTextProperties()->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, width, height));
        for (const QString& column : columns) {
            clsVFDatabase v;
            v.setFieldName(column);
            field.getCompositeField()->getVFList()->addVariableField(column, &v);
        }
        auto object = std::make_shared<clsObject>();
        object->setObjectData(modDesignObjectTypes::otTextField, &field);
        return object;
    }

    // A text box (3000 by 800 at 100,100) showing the record's "First" column: a design holding it
    // is linked with the records.
    static std::shared_ptr<clsObject> firstNameText(const QString& text = QStringLiteral("<<First>>"))
    {
        return columnText(100, 100, 3000, 800, text, {QStringLiteral("First")});
    }

    // A filled rectangle printed on the given panel (1 colour, 2 K, 3 UV).
    static std::shared_ptr<clsObject> box(int x, int y, int width, int height, quint32 colour, int panel)
    {
        clsRectangle r;
        r.reshape(x, y, width, height);
        r.getFillProperties()->setFillColor(colour);
        r.getFillProperties()->setfillPattern(0);
        r.getDrawProperties()->setDrawPattern(5);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(modDesignObjectTypes::otRectangle, &r);
        object->getPrintability()->setPrintPanel(panel);
        return object;
    }

    // Page and label sizes in thousandths of an inch.
    static void arrange(clsDocument& document, double pageWidth, double pageHeight, int rows, int columns,
                        double labelWidth, double labelHeight, double leftMargin = 0, double topMargin = 0)
    {
        clsTemplateInfo stock;
        stock.assignObject(document.getPageSettings()->getTemplateInfo().get());
        stock.setPageWidth(pageWidth);
        stock.setPageHeight(pageHeight);
        stock.setRows(rows);
        stock.setColumns(columns);
        stock.setLeftMargin(leftMargin);
        stock.setTopMargin(topMargin);
        stock.setRowSeparation(0);
        stock.setColumnSeparation(0);
        stock.setPageOrientation(1);
        document.getPageSettings()->setTemplateInfo(&stock);
        document.getPageSettings()->setDocumentDimensions(labelWidth, labelHeight);
    }

    static void addToFront(clsDocument& document, std::shared_ptr<clsObject> object)
    {
        document.getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(object);
    }

    // The records' session as the document's; positions selected for printing.
    static void link(clsDocument& document, BadgeRecords& records, const QString& selection)
    {
        document.pointToWDOSession(std::shared_ptr<clsWDOSession>(std::shared_ptr<void>(), &records.session));
        clsSelectionList list;
        list.selectRangeList(selection);
        records.session.setPrintSelection(&list);
    }

    static void setQuantities(BadgeRecords& records, const QList<int>& quantities)
    {
        const auto quantity = records.session.getDBQuantity();
        quantity->setApplyToPrinting(!quantities.isEmpty());
        quantity->getQuantities() = quantities;
    }

    // Rows "First<n>", "Last<n>" for n = 1 to count.
    static QList<QVariantList> people(int count)
    {
        QList<QVariantList> rows;
        for (int i = 1; i <= count; ++i)
            rows.append({QStringLiteral("First%1").arg(i), QStringLiteral("Last%1").arg(i), QVariant(), QVariant()});
        return rows;
    }
};
