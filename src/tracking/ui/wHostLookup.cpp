/*
 * Asks for up to kRows known values of a host and searches for that host through the card source's
 * lookup settings. ResetUI clears the rows and walks forward from no frame: prepareLookupFrame
 * fills the rows from the field mappings, then the frame is shown and the buttons are set by
 * signal. Next runs the lookup and ends the task only when that returns true, while Back ends it
 * at once. The visitor column kept in a name label's "tag" property links the two halves, because
 * runLookup builds its search values from those tags.
 */
#include "tracking/ui/wHostLookup.h"

#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsHostLookupSettings.h"
#include "util/clsTokenValuePairList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
QString t(const QString& text) { return modL10::translate(text); }

// Twips to pixels at 15 twips a pixel.
QRect twips(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

QFont arial(int points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void setRed(QLabel* label, bool red)
{
    // An empty style sheet drops the red, so the label takes its inherited colour again.
    label->setStyleSheet(red ? QStringLiteral("color: rgb(255,0,0)") : QString());
}
} // namespace

wHostLookup::wHostLookup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wHostLookup"));
    picFrame = new QWidget(this);
    picFrame->setObjectName(QStringLiteral("picFrame0"));
    // 7815 by 5400 twips make a frame of 521 by 360 pixels. The size stays fixed; only the
    // position follows the window.
    picFrame->setFixedSize(7815 / 15, 5400 / 15);
    picFrame->setAutoFillBackground(false);
    lblHostLookupTitle = new QLabel(t(QStringLiteral("Locate Host")), picFrame);
    lblHostLookupTitle->setObjectName(QStringLiteral("lblHostLookupTitle"));
    lblHostLookupTitle->setFont(arial(18));
    lblHostLookupTitle->move(0, 0);
    lblHostLookupTitle->adjustSize();
    lblHostLookupInstructions = new QLabel(
        t(QStringLiteral("Please locate the person that you intend to visit by entering as much of their information as you know below.")),
        picFrame);
    lblHostLookupInstructions->setObjectName(QStringLiteral("lblHostLookupInstructions"));
    lblHostLookupInstructions->setWordWrap(true);
    lblHostLookupInstructions->setFont(arial(12));
    lblHostLookupInstructions->setGeometry(twips(0, 510, 7725, 930));
    lblHostLookupError = new QLabel(t(QStringLiteral("No matching host record could be found. Please try again.")), picFrame);
    lblHostLookupError->setObjectName(QStringLiteral("lblHostLookupError"));
    lblHostLookupError->setWordWrap(true);
    lblHostLookupError->setFont(arial(12));
    lblHostLookupError->setGeometry(twips(0, 1440, 7725, 555));
    setRed(lblHostLookupError, true);
    // A box starts a little above its label so that their centres meet: in row 0 the 18 pixel
    // label at 136 and the 28 pixel box at 131 both centre on 145.
    static const int labelTops[kRows] = {2040, 2550, 3060, 3570};
    static const int boxTops[kRows] = {1965, 2475, 3000, 3510};
    for (int i = 0; i < kRows; ++i) {
        // The texts given here are placeholders; clearRows empties and hides them before the rows
        // are used.
        lblHostLookupMappedFieldName[i] = new QLabel(QStringLiteral("MappedFieldName%1").arg(i), picFrame);
        lblHostLookupMappedFieldName[i]->setObjectName(QStringLiteral("lblHostLookupMappedFieldName%1").arg(i));
        lblHostLookupMappedFieldName[i]->setFont(arial(12));
        lblHostLookupMappedFieldName[i]->setGeometry(twips(1875, labelTops[i], 2160, 270));
        txtHostLookupMappedFieldData[i] = new QLineEdit(i == 0 ? QStringLiteral("Data") : QString(), picFrame);
        txtHostLookupMappedFieldData[i]->setObjectName(QStringLiteral("txtHostLookupMappedFieldData%1").arg(i));
        txtHostLookupMappedFieldData[i]->setFont(arial(12, true));
        txtHostLookupMappedFieldData[i]->setGeometry(twips(4155, boxTops[i], 3435, 420));
    }
    // The registration's lookup step opens the settings from here; this task offers no settings.
    cmdConfigureHostLookup = new QPushButton(t(QStringLiteral("Lookup Settings")), picFrame);
    cmdConfigureHostLookup->setObjectName(QStringLiteral("cmdConfigureHostLookup"));
    cmdConfigureHostLookup->setFont(arial(12));
    cmdConfigureHostLookup->setGeometry(twips(75, 4755, 3105, 600));
}

std::shared_ptr<clsAdminResCardSource> wHostLookup::getCardSource()
{
    // The receiver fills the pointer through the signal's reference argument, so it must be
    // connected directly, not queued. With no receiver the result stays null, which both callers
    // check.
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

// Besides hiding the rows, this empties their tags. runLookup skips a row by its empty tag and not
// by its visibility, so a tag left from an earlier setup would still be searched for.
void wHostLookup::clearRows()
{
    lblHostLookupError->hide();
    for (int i = 0; i < kRows; ++i) {
        lblHostLookupMappedFieldName[i]->hide();
        lblHostLookupMappedFieldName[i]->setText(QString());
        lblHostLookupMappedFieldName[i]->setProperty("tag", QString());
        txtHostLookupMappedFieldData[i]->hide();
        txtHostLookupMappedFieldData[i]->clear();
    }
}

void wHostLookup::Initialize() { clearRows(); }

void wHostLookup::ResetUI()
{
    clearRows();
    // -1 means no frame, the one state from which TransitionFrame opens the lookup. The member
    // starts at 0, so this must be set before the forward walk.
    m_activeFrame = -1;
    HideFrames();
    TransitionFrame(true);
}

void wHostLookup::HideFrames() { picFrame->hide(); }

void wHostLookup::TransitionFrame(bool moveForward)
{
    // One frame: only the forward walk from no frame finds it.
    if (!moveForward || m_activeFrame != -1) {
        emit eveTaskFinished();
        return;
    }
    // False ends the task without showing the frame. A data source that fails its check gives true
    // instead, so that the frame opens and shows the reason.
    if (!prepareLookupFrame()) {
        emit eveTaskFinished();
        return;
    }
    SetActiveFrame(0);
    emit eveSetBackButton(true, true, t(QStringLiteral("<< Back")));
    emit eveSetNextButton(true, true, t(QStringLiteral("Next >>")), true);
    SetFocusForActiveFrame();
}

void wHostLookup::NextButtonClicked()
{
    // After a successful lookup m_activeFrame is still 0, so this forward step takes the branch
    // that finishes the task. After a failed one the frame stays for another try.
    if (SaveActiveFrameData())
        TransitionFrame(true);
}

void wHostLookup::BackButtonClicked() { TransitionFrame(false); }

// With no frame active the lookup is not started and Next has no effect.
bool wHostLookup::SaveActiveFrameData() { return m_activeFrame == 0 && runLookup(); }

void wHostLookup::SetActiveFrame(int frameIndex)
{
    // The old frame is hidden while m_activeFrame still names it. The new one is positioned before
    // the background is drawn, since the part cut from the picture depends on the frame's place.
    ShowActiveFrame(false);
    m_activeFrame = frameIndex;
    PositionActiveFrame();
    DrawBackground();
    ShowActiveFrame(true);
}

void wHostLookup::ShowActiveFrame(bool show)
{
    if (m_activeFrame == 0)
        picFrame->setVisible(show);
}

void wHostLookup::PositionActiveFrame()
{
    // Centres the frame: in a window 821 pixels wide it starts at (821 - 521) / 2 = 150.
    if (m_activeFrame == 0)
        picFrame->move((width() - picFrame->width()) / 2, (height() - picFrame->height()) / 2);
}

void wHostLookup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PositionActiveFrame();
}

void wHostLookup::DrawBackground()
{
    int top = 0, left = 0;
    QImage picture;
    // The receiver writes the offsets and the picture into these arguments. If the picture stays
    // null, the frame keeps the palette it has.
    emit eveGetBackgroundPicture(top, left, false, picture);
    if (picture.isNull())
        return;
    // The frame shows the part of the host's picture that lies under it.
    const QImage part = picture.copy(left + picFrame->x(), top + picFrame->y(), picFrame->width(), picFrame->height());
    QPalette palette = picFrame->palette();
    palette.setBrush(QPalette::Window, QBrush(part));
    picFrame->setPalette(palette);
    picFrame->setAutoFillBackground(true);
    picFrame->update();
}

void wHostLookup::SetFocusForActiveFrame()
{
    if (m_activeFrame == 0)
        txtHostLookupMappedFieldData[0]->setFocus();
}

// The description is tested first, so a source that was never configured gets its own text and not
// the connection failure. The reason is written only when the result is false.
bool wHostLookup::checkHostDataSource(clsHostLookupSettings* settings, QString& reason) const
{
    if (settings->getHostDataSourceDescription().isEmpty()) {
        reason = modProductCaption::captionLookupNotConfigured();
        return false;
    }
    if (settings->isHostDSLinked())
        return true;
    reason = modProductCaption::captionLookupConnectionFailed();
    return false;
}

bool wHostLookup::synchronizeAndCheckMappings(const std::shared_ptr<clsAdminResCardSource>& cardSource,
                                              clsHostLookupSettings* settings)
{
    const auto session = cardSource->getWDOSession();
    // Without a session or column list the settings are synchronized with an empty list of names.
    // The mappings are judged only after that step, so the checks see its outcome.
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    const QStringList names = columns ? columns->getColumnNames() : QStringList();
    settings->synchronize(&names);
    if (!settings->areAnyFieldsMapped() || !settings->areHostLookupMappingsComplete()) {
        // The user is told here, so callers only have to return false.
        modMessages::showMsgNoDirectoryLookupFieldsMapped();
        return false;
    }
    return true;
}

bool wHostLookup::prepareLookupFrame()
{
    // This local pointer holds the card source for the whole call, while the plain settings
    // pointer obtained from it is in use.
    const auto cs = getCardSource();
    clsHostLookupSettings* settings = cs ? cs->getHostLookupSettings() : nullptr;
    if (!settings)
        return false;
    QString reason;
    if (!checkHostDataSource(settings, reason)) {
        lblHostLookupInstructions->setText(reason);
        setRed(lblHostLookupInstructions, true);
        // The rows are still hidden from clearRows, so the frame shows just the reason in red.
        // Next then finishes the task, because runLookup returns true for the same failed check.
        return true;
    }
    lblHostLookupInstructions->setText(modProductCaption::captionLocateRecordInstructions());
    setRed(lblHostLookupInstructions, false);
    if (!synchronizeAndCheckMappings(cs, settings))
        return false;
    const auto session = cs->getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    const QStringList visitor = settings->getVisitorFieldsForLookup();
    const QStringList host = settings->getHostFieldsForLookup();
    if (visitor.isEmpty() || host.isEmpty())
        return false;
    int row = 0;
    // The lists are paired by index, and a pair with a blank side uses up no row. With visitor
    // fields A, blank, C and three host fields, A goes to row 0 and C to row 1. Pairs beyond kRows
    // are not shown.
    for (int i = 0; i < visitor.size() && i < host.size() && row < kRows; ++i) {
        if (visitor[i].isEmpty() || host[i].isEmpty())
            continue;
        const auto attributes = view ? view->getColumnAttributes(visitor[i]) : nullptr;
        // The column name stands in when the view has no caption for it; the tag below holds the
        // column name in either case.
        const QString caption = attributes && !attributes->getCaption().isEmpty() ? attributes->getCaption() : visitor[i];
        lblHostLookupMappedFieldName[row]->setText(caption);
        lblHostLookupMappedFieldName[row]->setProperty("tag", visitor[i]);
        lblHostLookupMappedFieldName[row]->show();
        txtHostLookupMappedFieldData[row]->show();
        ++row;
    }
    return true;
}

// Returns true when the task may end: either a host was found or the data source cannot be used.
// False keeps the frame open.
bool wHostLookup::runLookup()
{
    const auto cs = getCardSource();
    clsHostLookupSettings* settings = cs ? cs->getHostLookupSettings() : nullptr;
    if (!settings)
        return false;
    QString reason;
    // The frame already shows the reason if the check failed when it was prepared, and no search
    // is possible, so Next is let through.
    if (!checkHostDataSource(settings, reason))
        return true;
    if (!synchronizeAndCheckMappings(cs, settings))
        return false;
    // The list refuses a second pair for a column: the upper row's value is the one sent.
    clsTokenValuePairList values;
    for (int i = 0; i < kRows; ++i) {
        const QString tag = lblHostLookupMappedFieldName[i]->property("tag").toString();
        // A row in use is sent even when its box is blank; its value is then an empty text.
        if (!tag.isEmpty())
            values.addTokenValuePair(tag, txtHostLookupMappedFieldData[i]->text().trimmed());
    }
    const auto session = cs->getWDOSession();
    const auto view = session ? session->getRecordView() : nullptr;
    std::unique_ptr<clsTokenValuePairList> found;
    bool several = false, cancelled = false;
    // The lookup reports through found, several and cancelled. The pairs are keyed by visitor
    // column, which is why the visitor view's column attributes go along with them.
    settings->executeHostLookup(&values, found, view ? view->getColumnAttributesList().get() : nullptr, cs->getID(),
                                settings->getConfirmHostDetails(), !settings->getShowMultipleMatches(), several, cancelled);
    if (found && !found->isEmpty())
        return true;
    // A cancelled search brings up no message, as the user ended it. Otherwise the text depends on
    // whether several records matched.
    if (!cancelled) {
        lblHostLookupError->setText(modProductCaption::captionNoMatchMessage(true, several));
        lblHostLookupError->show();
    }
    // The first value is selected, so typing replaces it at once.
    txtHostLookupMappedFieldData[0]->setFocus();
    txtHostLookupMappedFieldData[0]->selectAll();
    return false;
}
