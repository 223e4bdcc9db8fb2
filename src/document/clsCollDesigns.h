/*
 * Offers a document's designs as one object over a shared named list. The short accessors forward
 * straight to that list and cast its items back to clsDesign, while the model-wide calls loop over
 * it in the source file. Positions run from 1 to getNumberOfDesigns(), and the current design is
 * part of the list's state, so adding or selecting changes what drawing and property calls act on.
 */
#pragma once

#include "document/clsDesign.h"

// The designs of one document, never fewer than one, with the current design. Model-wide changes
// and queries reach every design; drawing and property access reach the current design only.
class clsCollDesigns : public infPersistentObject
{
public:
    clsCollDesigns();

    int getCurrentDesignIndex() const { return m_designs->getCurrentItemIndex(); }
    void setCurrentDesignIndex(int position) { m_designs->setCurrentItemIndex(position); }
    // Null when the list has no current item or when that item is not a clsDesign.
    DesignPtr getCurrentDesign() const { return std::dynamic_pointer_cast<clsDesign>(m_designs->getCurrentItem()); }
    void setCurrentDesign(const DesignPtr& design) { m_designs->setCurrentItem(design); }
    void setCurrentDesignToNext() { m_designs->setCurrentItemToNext(); }
    void setCurrentDesignToPrevious() { m_designs->setCurrentItemToPrevious(); }
    bool isCurrentDesignAtFront() const { return m_designs->isCurrentItemAtFront(); }
    bool isCurrentDesignAtBack() const { return m_designs->isCurrentItemAtBack(); }
    // Appended, named "Design " and a number when unnamed, made current.
    bool addDesign(const DesignPtr& design) { return m_designs->addToBottom(design); }
    // Goes directly to the list, which decides whether the position is acceptable.
    bool addDesignAtPosition(int position, const DesignPtr& design) { return m_designs->addItemAtPosition(position, design); }
    // Returns false for null; the overload below relies on this for objects of another class.
    bool assignObject(const clsCollDesigns* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsCollDesigns* other) const;
    DesignPtr getDesign(int position) const { return m_designs->getItemAs<clsDesign>(position); }
    int getNumberOfDesigns() const { return m_designs->getNumberOfItems(); }
    // Hands out the list itself, not a copy. Changes made through it show here at once and do not
    // pass through removeDesign(), which keeps the last design in place.
    std::shared_ptr<clsNamedList> getDesignList() const { return m_designs; }
    // The last design stays.
    bool removeDesign(int position);
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    bool readObject(const QString& text) override;
    // readObject() wraps its text in a view and ends here, so both ways of loading follow the same
    // steps.
    bool readObjectView(const TaggedTextView& text) override;
    int getDesignPosition(const clsDesign* design) const { return m_designs->getItemPosition(design); }
    void move(qint32 dx, qint32 dy);
    bool rescale(double widthRatio, double heightRatio);
    bool isSerialized() const;
    bool needsSerialUpdate(clsDrawContext& context) const;
    bool isLinkedWithDB(const clsWDOSession* session) const;
    bool containsDBField(const QString& fieldName) const;
    bool containsAnyDBField() const;
    bool requiresPrompting() const;
    std::shared_ptr<clsArrayList> getObjectsOfType(int objectType) const;
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour);
    bool isTranslucent() const;
    void draw(clsDrawContext& context);
    bool translucentDraw(clsDrawContext& context, std::shared_ptr<clsUpdateArea>& updateArea);
    bool setProperty(int property, const QVariant& value);
    bool isPropertyEditable(int property) const;
    QVariant getProperty(int property) const;
    bool isPropertyTrue(int property) const;
    QString getSaveTag() const override { return QStringLiteral("Designs"); }
    QString getClassName() const override { return QStringLiteral("clsCollDesigns"); }

private:
    // Asks the designs in list order and stops at the first yes: with three designs and a match in
    // the second, the third is not asked. No match, or an empty list, gives false. The query must
    // therefore not be used for work that has to reach the whole list.
    template <class Query>
    bool anyDesign(Query query) const
    {
        for (int i = 1; i <= getNumberOfDesigns(); ++i) {
            const DesignPtr design = getDesign(i);
            // The null check must come first, since the query takes a reference.
            if (design && query(*design))
                return true;
        }
        return false;
    }

    // Created in the constructor and used without a null check throughout the class, so it must
    // stay set.
    std::shared_ptr<clsNamedList> m_designs;
};

using DesignsPtr = std::shared_ptr<clsCollDesigns>;
