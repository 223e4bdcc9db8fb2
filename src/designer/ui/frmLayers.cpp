#include "designer/ui/frmLayers.h"

#include "text/modMessages.h"
#include "text/modProductCaption.h"

#include "designer/modAlign.h"
#include "designer/modEditOperations.h"
#include "designer/modLayerManagement.h"
#include "designer/modLayersWindow.h"
#include "base/modDialogs.h"
#include "document/clsCollLayers.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "objects/clsPrintability.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCloseEvent>
#include <QLabel>
#include <QIcon>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

bool frmLayers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdObjects->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && grdObjects->rowAt(mouse->position().toPoint().y()) >= 0) {
            emit objectPropertiesRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
constexpr int kLayerPreviewSide = 50;
}

void frmLayers::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Hidden first, so the frame's toggles read the window as closed.
    hide();
    emit closedByUser();
}

frmLayers::frmLayers(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmLayers"));
    setWindowTitle(QStringLiteral("Layers"));
    resize(300, 420);
    auto* layout = new QVBoxLayout(this);
    tabLayers = new QTabWidget(this);
    tabLayers->setObjectName(QStringLiteral("tabLayers"));
    layout->addWidget(tabLayers);

    auto* layersPage = new QWidget;
    auto* layersLayout = new QVBoxLayout(layersPage);
    lstLayers = new QListWidget;
    lstLayers->setObjectName(QStringLiteral("lstLayers"));
    lstLayers->setIconSize(QSize(kLayerPreviewSide, kLayerPreviewSide));
    layersLayout->addWidget(lstLayers);
    auto* opacity = new QHBoxLayout;
    opacity->addWidget(new QLabel(QStringLiteral("Opacity:")));
    sldOpacity = new QSlider(Qt::Horizontal);
    sldOpacity->setObjectName(QStringLiteral("sldOpacity"));
    sldOpacity->setRange(0, 100);
    opacity->addWidget(sldOpacity);
    layersLayout->addLayout(opacity);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    cmdAddLayer = button("cmdAddLayer", QStringLiteral("Add"));
    cmdDuplicateLayer = button("cmdDuplicateLayer", QStringLiteral("Duplicate"));
    cmdFlattenLayer = button("cmdFlattenLayer", QStringLiteral("Flatten"));
    cmdDeleteLayer = button("cmdDeleteLayer", QStringLiteral("Delete"));
    layersLayout->addLayout(buttons);
    // A row of their own, so the window stays as narrow as the user left it.
    auto* condition = new QHBoxLayout;
    buttons = condition;
    cmdRaiseLayer = button("RAISE LAYER", QStringLiteral("Raise Layer"));
    cmdLowerLayer = button("LOWER LAYER", QStringLiteral("Lower Layer"));
    cmdLayerPrintCondition = new QPushButton(modProductCaption::captionPrintCondition(QStringLiteral("...")));
    cmdLayerPrintCondition->setObjectName(QStringLiteral("cmdLayerPrintCondition"));
    condition->addWidget(cmdLayerPrintCondition);
    condition->addStretch();
    layersLayout->addLayout(condition);
    tabLayers->addTab(layersPage, QStringLiteral("&Layers"));

    auto* objectsPage = new QWidget;
    objectsPage->setObjectName(QStringLiteral("fraObjects"));
    auto* objectsLayout = new QVBoxLayout(objectsPage);
    lblLayerName = new QLabel;
    lblLayerName->setObjectName(QStringLiteral("lblLayerName"));
    objectsLayout->addWidget(lblLayerName);
    grdObjects = new QTableWidget(0, 3);
    grdObjects->setObjectName(QStringLiteral("grdObjects"));
    grdObjects->setHorizontalHeaderLabels({modProductCaption::captionPreview(), modProductCaption::captionObjectColumn(), QString()});
    grdObjects->setColumnHidden(2, true);
    grdObjects->setColumnWidth(0, 70);
    grdObjects->horizontalHeader()->setStretchLastSection(true);
    grdObjects->verticalHeader()->setVisible(false);
    grdObjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdObjects->setSelectionMode(QAbstractItemView::NoSelection);
    grdObjects->setToolTip(QStringLiteral("Double click to edit"));
    objectsLayout->addWidget(grdObjects);
    lblObjectMessage = new QLabel;
    lblObjectMessage->setObjectName(QStringLiteral("lblObjectMessage"));
    lblObjectMessage->setAlignment(Qt::AlignCenter);
    objectsLayout->addWidget(lblObjectMessage);
    cmdObjectProperties = new QPushButton(QStringLiteral("Properties"));
    cmdObjectProperties->setObjectName(QStringLiteral("OBJECT PROPERTIES"));
    cmdObjectProperties->setToolTip(QStringLiteral("Object Properties"));
    cmdDeleteObject = new QPushButton(QStringLiteral("Delete"));
    cmdDeleteObject->setObjectName(QStringLiteral("DELETE"));
    auto* objectButtons = new QHBoxLayout;
    objectButtons->addWidget(cmdObjectProperties);
    objectButtons->addWidget(cmdDeleteObject);
    cmdRaiseObject = new QPushButton(QStringLiteral("Raise"));
    cmdRaiseObject->setObjectName(QStringLiteral("RAISE OBJECT"));
    cmdRaiseObject->setToolTip(QStringLiteral("Raise object"));
    cmdLowerObject = new QPushButton(QStringLiteral("Lower"));
    cmdLowerObject->setObjectName(QStringLiteral("LOWER OBJECT"));
    cmdLowerObject->setToolTip(QStringLiteral("Lower object"));
    objectButtons->addWidget(cmdRaiseObject);
    objectButtons->addWidget(cmdLowerObject);
    objectButtons->addStretch();
    objectsLayout->addLayout(objectButtons);
    tabLayers->addTab(objectsPage, QStringLiteral("&Objects"));

    connect(lstLayers, &QListWidget::itemChanged, this, &frmLayers::lstLayers_ItemChanged);
    connect(lstLayers, &QListWidget::currentRowChanged, this, &frmLayers::lstLayers_CurrentRowChanged);
    connect(sldOpacity, &QSlider::valueChanged, this, &frmLayers::sldOpacity_Change);
    connect(grdObjects, &QTableWidget::cellClicked, this, [this](int row, int) { grdObjects_Click(row); });
    // The click before a double-click selects the row's object and rebuilds the rows, so the view's
    // own double-click signal never comes: the viewport's event is taken instead.
    grdObjects->viewport()->installEventFilter(this);
    connect(cmdObjectProperties, &QPushButton::clicked, this, &frmLayers::objectPropertiesRequested);
    grdObjects->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdObjects, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit editMenuRequested(grdObjects->viewport()->mapToGlobal(at)); });
    connect(cmdAddLayer, &QPushButton::clicked, this, [this] {
        modLayerManagement::addLayer(m_window, true);
        refresh(m_window);
    });
    connect(cmdDuplicateLayer, &QPushButton::clicked, this, [this] {
        modLayerManagement::duplicateLayer(m_window, lstLayers->currentRow() + 1);
        refresh(m_window);
    });
    connect(cmdFlattenLayer, &QPushButton::clicked, this, [this] {
        modLayerManagement::flattenLayer(m_window, lstLayers->currentRow() + 1);
        refresh(m_window);
    });
    connect(cmdDeleteLayer, &QPushButton::clicked, this, [this] {
        modLayerManagement::deleteLayer(m_window, lstLayers->currentRow() + 1);
        refresh(m_window);
    });
    connect(cmdLayerPrintCondition, &QPushButton::clicked, this, [this] { editPrintability(lstLayers->currentRow() + 1); });
    connect(cmdRaiseLayer, &QPushButton::clicked, this, [this] {
        modAlign::raiseLayer(m_window);
        refresh(m_window);
    });
    connect(cmdLowerLayer, &QPushButton::clicked, this, [this] {
        modAlign::lowerLayer(m_window);
        refresh(m_window);
    });
    for (auto [button, order] : {std::pair{cmdRaiseObject, int(modAlign::ocRaise)}, std::pair{cmdLowerObject, int(modAlign::ocLower)}})
        connect(button, &QPushButton::clicked, this, [this, order = order] {
            modAlign::changeObjectOrder(m_window, order);
            refresh(m_window);
        });
    connect(cmdDeleteObject, &QPushButton::clicked, this, [this] {
        modEditOperations::deleteSelection(m_window);
        refresh(m_window);
    });
}

void frmLayers::refresh(const DocumentWindowPtr& window)
{
    m_window = window;
    if (window)
        setWindowTitle(modProductCaption::captionLayersOf(window->getCaption()));
    m_filling = true;
    lstLayers->clear();
    int current = -1;
    const auto layers = modLayersWindow::getLayerRows(window);
    // Each layer's objects on the whole card, the current layer on the selection colour.
    const auto toColour = [](const QColor& c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; };
    const auto pictures = modLayersWindow::getLayerThumbnails(window, kLayerPreviewSide,
                                                              toColour(lstLayers->palette().color(QPalette::Base)),
                                                              toColour(lstLayers->palette().color(QPalette::Highlight)));
    for (int i = 0; i < layers.size(); ++i) {
        auto* item = new QListWidgetItem(layers[i].name, lstLayers);
        if (i < pictures.size())
            item->setIcon(QIcon(QPixmap::fromImage(pictures[i])));
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(layers[i].visible ? Qt::Checked : Qt::Unchecked);
        if (layers[i].current) {
            current = i;
            sldOpacity->setValue(layers[i].opacity);
        }
    }
    lstLayers->setCurrentRow(current);
    for (QPushButton* b : {cmdAddLayer, cmdDuplicateLayer, cmdFlattenLayer, cmdDeleteLayer})
        b->setEnabled(window != nullptr);
    cmdLayerPrintCondition->setEnabled(current >= 0);
    cmdDeleteLayer->setEnabled(layers.size() > 1);
    // Layer 1 is the top: the current one goes up unless it is first, down unless it is last.
    cmdRaiseLayer->setEnabled(current > 0);
    cmdLowerLayer->setEnabled(current >= 0 && current < layers.size() - 1);
    // Flattening merges the layer into the one behind it: there is none behind the last.
    cmdFlattenLayer->setEnabled(current >= 0 && current < layers.size() - 1);
    sldOpacity->setEnabled(current >= 0);

    const auto rows = modLayersWindow::getObjectRows(window);
    grdObjects->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        auto* preview = new QTableWidgetItem;
        preview->setData(Qt::DecorationRole, QPixmap::fromImage(rows[i].thumbnail));
        grdObjects->setItem(i, 0, preview);
        auto* kind = new QTableWidgetItem(rows[i].identifier);
        QFont bold = kind->font();
        bold.setBold(true);
        kind->setFont(bold);
        const QPalette palette = QApplication::palette();
        kind->setBackground(rows[i].selected ? palette.highlight() : palette.base());
        kind->setForeground(rows[i].selected ? palette.highlightedText() : palette.text());
        grdObjects->setItem(i, 1, kind);
        grdObjects->setItem(i, 2, new QTableWidgetItem(rows[i].name));
        grdObjects->setRowHeight(i, 30);
    }
    const QString layerName = current >= 0 ? layers[current].name : QString();
    lblLayerName->setText(QStringLiteral("Layer: %1").arg(layerName));
    const bool empty = rows.isEmpty();
    grdObjects->setVisible(!empty);
    for (QPushButton* b : {cmdObjectProperties, cmdDeleteObject, cmdRaiseObject, cmdLowerObject})
        b->setVisible(!empty);
    cmdRaiseObject->setEnabled(modLayersWindow::canRaiseObject(window));
    cmdLowerObject->setEnabled(modLayersWindow::canLowerObject(window));
    lblObjectMessage->setVisible(empty && window);
    lblObjectMessage->setText(empty ? modLayersWindow::getNoObjectsMessage(layerName) : QString());
    bool anySelected = false;
    for (const auto& row : rows)
        anySelected = anySelected || row.selected;
    cmdDeleteObject->setEnabled(anySelected);
    cmdObjectProperties->setEnabled(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.selected; }) == 1);
    m_filling = false;
}

void frmLayers::lstLayers_ItemChanged(QListWidgetItem* item)
{
    if (m_filling || !item)
        return;
    const int position = lstLayers->row(item) + 1;
    const auto rows = modLayersWindow::getLayerRows(m_window);
    if (position > rows.size())
        return;
    const bool visible = item->checkState() == Qt::Checked;
    if (visible != rows[position - 1].visible)
        modLayerManagement::setLayerVisibility(m_window, position, visible);
    const QString name = item->text().trimmed();
    if (name != rows[position - 1].name && !name.isEmpty()) {
        // Names are unique on a side, letter case counting.
        bool taken = false;
        for (int i = 0; i < rows.size(); ++i)
            taken = taken || (i != position - 1 && rows[i].name == name);
        if (taken)
            modMessages::showMsgLayerNameExists(name);
        else
            modLayerManagement::renameLayer(m_window, position, name);
    }
    refresh(m_window);
}

void frmLayers::lstLayers_CurrentRowChanged(int row)
{
    if (m_filling || !m_window || row < 0)
        return;
    const auto layers = m_window->getDocLayers();
    if (!layers)
        return;
    layers->setCurrentLayer(layers->getLayerItem(row + 1));
    refresh(m_window);
}

void frmLayers::editPrintability(int position)
{
    const auto layers = m_window ? m_window->getDocLayers() : nullptr;
    const auto layer = layers && position > 0 ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return;
    clsPrintability printability;
    if (layer->getPrintability())
        printability.assignObject(*layer->getPrintability());
    const QString title = modProductCaption::captionPrintCondition(QStringLiteral(" - [") + layer->getLayerName() + u']');
    if (!modDialogs::showPrintabilityDialog(title, modProductCaption::captionLayerWord(),
                                            m_window->getDocument()->getWDOSession().get(), printability))
        return;
    modLayerManagement::setLayerPrintability(m_window, position, &printability);
    refresh(m_window);
}

void frmLayers::sldOpacity_Change(int value)
{
    if (m_filling || lstLayers->currentRow() < 0)
        return;
    modLayerManagement::setLayerOpacity(m_window, lstLayers->currentRow() + 1, quint8(value));
}

void frmLayers::grdObjects_Click(int row)
{
    const bool toggle = QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    modLayersWindow::selectObjectRow(m_window, row + 1, toggle);
    refresh(m_window);
}
