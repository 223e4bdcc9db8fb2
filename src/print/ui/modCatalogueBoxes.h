#pragma once

#include "print/infCatalogueBox.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QTreeWidget;

// The catalogue's boxes over the windows' own list boxes, combo boxes and list views.
class wComboCatalogueBox : public infCatalogueBox
{
public:
    explicit wComboCatalogueBox(QComboBox* box) : m_box(box) {}
    int count() const override;
    QString itemText(int index) const override;
    void clear() override;
    int addItem(const QString& text) override;
    void insertItem(int index, const QString& text) override;
    bool isSorted() const override { return false; }
    bool isMultiSelect() const override { return false; }
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    bool isSelected(int index) const override { return index >= 0 && index == currentIndex(); }
    void setSelected(int index, bool selected) override
    {
        if (selected)
            setCurrentIndex(index);
    }

private:
    QComboBox* m_box;
};

class wListCatalogueBox : public infCatalogueBox
{
public:
    explicit wListCatalogueBox(QListWidget* box) : m_box(box) {}
    int count() const override;
    QString itemText(int index) const override;
    void clear() override;
    int addItem(const QString& text) override;
    void insertItem(int index, const QString& text) override;
    bool isSorted() const override;
    bool isMultiSelect() const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    bool isSelected(int index) const override;
    void setSelected(int index, bool selected) override;

private:
    QListWidget* m_box;
};

// A two-column report list.
class wTreeCatalogueListView : public infCatalogueListView
{
public:
    explicit wTreeCatalogueListView(QTreeWidget* view) : m_view(view) {}
    int count() const override;
    void clear() override;
    int addItem(const QString& text, const QString& subText) override;
    void selectItem(int index) override;

private:
    QTreeWidget* m_view;
};

namespace modCatalogueBoxes {
// The texts of a list's selected items, top to bottom.
QStringList selectedNames(const QListWidget* list);
// Selects the items named (in any case), leaving the others as they are.
void selectNamed(QListWidget* list, const QStringList& names);
} // namespace modCatalogueBoxes
