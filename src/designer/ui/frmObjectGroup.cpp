/*
 * Shows the members of an object group as a tree and lets each leaf be edited through its own
 * property dialog. The tree stores only text keys: opening a node looks its key up again in the
 * live group, so a member dialog works on the real member and not on a copy. Because those edits
 * land at once, the dialog keeps a second object, filled when the original is set, and leaving
 * without Ok copies it back. The original must therefore be set before the dialog is used, as that
 * call both takes this copy and fills the tree.
 */
#include "designer/ui/frmObjectGroup.h"

#include "base/modCLShare.h"
#include "designer/modEditOperations.h"
#include "objects/clsObject.h"
#include "objects/clsObjectGroup.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/recordset/clsEventLock.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
// Serves as the root node's key and as the prefix of every member key, so building the tree and
// searching it must start from the same text.
const QString kRootKey = QStringLiteral("object group");
constexpr int kKeyRole = Qt::UserRole;

// Gives null for a null object as well as for one whose data is not a group, so callers need a
// single test. The pointer is borrowed from the object's data and must not outlive it.
const clsObjectGroup* groupOf(const clsObject* object)
{
    return object ? dynamic_cast<const clsObjectGroup*>(object->getObjectData().get()) : nullptr;
}

bool isGroup(const clsObject& object) { return object.getObjectType() == modDesignObjectTypes::otObjectGroup; }
}

frmObjectGroup::frmObjectGroup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmObjectGroup"));
    setWindowTitle(QStringLiteral("Object Group Properties"));
    auto* layout = new QVBoxLayout(this);
    tviewObjectGroup = new QTreeWidget(this);
    tviewObjectGroup->setObjectName(QStringLiteral("tviewObjectGroup"));
    tviewObjectGroup->setHeaderHidden(true);
    // Routes the tree's key presses through eventFilter before the tree handles them itself.
    tviewObjectGroup->installEventFilter(this);
    lblObjectGroupMessage =
        new QLabel(QStringLiteral("Select an object and double-click on it to edit its properties"), this);
    lblObjectGroupMessage->setObjectName(QStringLiteral("lblObjectGroupMessage"));
    layout->addWidget(tviewObjectGroup);
    layout->addWidget(lblObjectGroupMessage);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // Enter in the tree opens a member; it must not close the dialog.
    for (QPushButton* button : {cmdOK, cmdCancel, cmdApply, cmdHelp}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    buttons->addStretch();
    for (QPushButton* button : {cmdOK, cmdCancel, cmdApply, cmdHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmObjectGroup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmObjectGroup::reject);
    connect(cmdApply, &QPushButton::clicked, this, [this] { modEditOperations::applyPropertyEditorChanges(*this); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    connect(tviewObjectGroup, &QTreeWidget::itemDoubleClicked, this, [this] { openSelectedMember(); });
    disableApply(true);
    hideCancel(true);
    // Runs last, when all captions and buttons exist, so that the whole form is covered.
    modL10::localizeForm(this);
}

frmObjectGroup::~frmObjectGroup() = default;

// The group offers no Apply and no Cancel, whatever its caller asks.
void frmObjectGroup::disableApply(bool) { cmdApply->setEnabled(false); }

void frmObjectGroup::hideCancel(bool) { cmdCancel->setVisible(false); }

// m_original stays the caller's own object and is what the member dialogs change. m_current is a
// separate object holding the state at opening, which reject compares with and restores from. A
// null argument gives a new group, so the tree then starts from that group's members.
void frmObjectGroup::setOriginalObject(std::shared_ptr<clsObject> object)
{
    m_original = object ? std::move(object) : clsObject::createDesignObject(modDesignObjectTypes::otObjectGroup);
    m_current = clsObject::createDesignObject(modDesignObjectTypes::otObjectGroup);
    if (m_original && m_current)
        m_current->assignObject(m_original.get());
    loadObjectGroupTree(groupOf(m_original.get()));
}

void frmObjectGroup::loadObjectGroupTree(const clsObjectGroup* group)
{
    if (!group)
        return;
    // Held until the function returns, so it spans both the clearing and the refilling of the
    // tree.
    clsEventLock lock(m_eventQueue);
    tviewObjectGroup->clear();
    auto* root = new QTreeWidgetItem(tviewObjectGroup, QStringList(kRootKey));
    root->setData(0, kKeyRole, kRootKey);
    addNodesInTree(kRootKey, group, root);
    tviewObjectGroup->expandAll();
}

// Works depth first: each member becomes a node under parentNode, and a nested group passes its
// own key down as the prefix for its members. Members are numbered from 1, and empty slots are
// skipped.
void frmObjectGroup::addNodesInTree(const QString& parentKey, const clsObjectGroup* group, QTreeWidgetItem* parentNode)
{
    for (int i = 1; i <= group->getNumberOfObjects(); ++i) {
        const ObjectPtr member = group->getObjectItem(i);
        if (!member)
            continue;
        // Names are joined without a separator. A member "Line2" inside a nested group "Inner"
        // gets the key "object groupInnerLine2". findMatchingObject must build its keys in exactly
        // the same way.
        const QString key = parentKey + member->getObjectName();
        auto* node = new QTreeWidgetItem(parentNode, QStringList(member->getObjectName()));
        node->setData(0, kKeyRole, key);
        if (isGroup(*member))
            if (const clsObjectGroup* inner = groupOf(member.get()))
                addNodesInTree(key, inner, node);
    }
}

// Walks the group in the order used to fill the tree and returns the first leaf whose key matches.
// The result shares ownership of the member, so the caller can keep it while its dialog runs.
std::shared_ptr<clsObject> frmObjectGroup::findMatchingObject(const QString& keyPrefix, const clsObjectGroup* group,
                                                              const QString& nodeKey)
{
    if (!group)
        return nullptr;
    for (int i = 1; i <= group->getNumberOfObjects(); ++i) {
        const ObjectPtr member = group->getObjectItem(i);
        if (!member)
            continue;
        const QString key = keyPrefix + member->getObjectName();
        // A group is only searched, never compared itself; when nothing inside it matches, the
        // loop goes on with the next sibling.
        if (isGroup(*member)) {
            if (auto found = findMatchingObject(key, groupOf(member.get()), nodeKey))
                return found;
        } else if (key == nodeKey) {
            return member;
        }
    }
    return nullptr;
}

void frmObjectGroup::openSelectedMember()
{
    // An exception must not travel out of a slot or event filter into Qt's event loop, so it is
    // reported here and the dialog stays open.
    try {
        const QTreeWidgetItem* node = tviewObjectGroup->currentItem();
        if (!node)
            return;
        const auto member =
            findMatchingObject(kRootKey, groupOf(m_original.get()), node->data(0, kKeyRole).toString());
        if (!member)
            return;
        // The flag is only ever raised here: once one member dialog has been accepted, cancelling
        // a later one leaves it set.
        if (member->showPropertyEditor(m_document, false))
            m_accepted = true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmObjectGroup.tviewObjectGroup_DblClick "), 0,
                                QString::fromLocal8Bit(e.what()));
    }
}

bool frmObjectGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tviewObjectGroup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openSelectedMember();
            // Returning true consumes the key, so neither the tree nor the dialog reacts to it as
            // well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Unlike the member dialogs, this does not touch m_accepted: Ok ends with the Accepted result code
// even when no member was changed, while isAccepted still tells whether one was.
void frmObjectGroup::cmdOK_Click()
{
    hide();
    if (m_original)
        m_original->setProperty(modDesignObjectTypes::prPropertiesApplied, QString());
    done(QDialog::Accepted);
}

// Cancel, Esc and the close box all end up here. The copy back is skipped when the group still
// equals its opening state.
void frmObjectGroup::reject()
{
    // Member dialogs change the group in place; leaving without Ok puts it back as it was opened.
    m_accepted = false;
    if (m_original && m_current && !m_original->isSameAs(m_current.get()))
        m_original->assignObject(m_current.get());
    QDialog::reject();
}
