#include "shell/promptbox.h"

#include "core/clock.h"
#include "core/prompt.h"

#include <QLabel>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// Prompt's buttons are handed to QMessageBox as they are.
static_assert(int(Prompt::Ok) == int(QMessageBox::Ok));
static_assert(int(Prompt::Yes) == int(QMessageBox::Yes));
static_assert(int(Prompt::No) == int(QMessageBox::No));
static_assert(int(Prompt::Cancel) == int(QMessageBox::Cancel));
static_assert(int(Prompt::Reset) == int(QMessageBox::Reset));

QMessageBox::Icon iconFor(Prompt::Kind kind)
{
    switch (kind) {
    case Prompt::Kind::Information: return QMessageBox::Information;
    case Prompt::Kind::Warning: return QMessageBox::Warning;
    case Prompt::Kind::Critical: return QMessageBox::Critical;
    case Prompt::Kind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The boxes shown without waiting that carry a name, by that name.
QHash<QString, QPointer<QMessageBox>> &openBoxes()
{
    static QHash<QString, QPointer<QMessageBox>> boxes;
    return boxes;
}

// What the user sees of a request, shown modal or not.
// The link label is QMessageBox's own, found once as the box is made: the
// class gives no other way to its links.
void fill(QMessageBox &box, const Prompt::Request &request)
{
    box.setIcon(iconFor(request.kind));
    box.setWindowTitle(request.title);
    if (request.linkActivated)
        box.setTextFormat(Qt::RichText);
    box.setText(request.text);
    box.setStandardButtons(QMessageBox::StandardButtons(int(request.buttons)));
    if (request.defaultButton != Prompt::NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(request.defaultButton));
    if (request.linkActivated) {
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            label->setOpenExternalLinks(false);
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
            QObject::connect(label, &QLabel::linkActivated, &box,
                             [&box, activated = request.linkActivated, closes = request.closeOnLink](const QString &link) {
                                 activated(link);
                                 if (closes)
                                     box.close();
                             });
        }
    }
    if (request.closeAfterMs > 0) {
        // The box's own timer on the box itself: whatever is shown over it
        // when the time is up keeps waiting for the user.
        auto *timer = new QTimer(&box);
        timer->setSingleShot(true);
        const int answer = int(Prompt::defaultAnswer(request));
        QObject::connect(timer, &QTimer::timeout, &box, [&box, answer] { box.done(answer); });
        Clock::start(timer, request.closeAfterMs);
    }
}

} // namespace

Prompt::Button showPromptBox(QWidget *parent, const Prompt::Request &request)
{
    QMessageBox box(parent);
    fill(box, request);
    return Prompt::Button(box.exec());
}

void openPromptBox(QWidget *parent, const Prompt::Request &request, const Prompt::Answered &answered)
{
    auto *box = new QMessageBox(parent);
    box->setObjectName(request.name);
    if (!request.name.isEmpty()) {
        // A newer box of the same name over the same window replaces the
        // one still open.
        QPointer<QMessageBox> &open = openBoxes()[request.name];
        if (open && open->parentWidget() == parent)
            open->done(Prompt::NoButton);
        open = box;
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    fill(*box, request);
    QObject::connect(box, &QDialog::finished, box, [answered](int button) { answered(Prompt::Button(button)); });
    if (request.windowModal) {
        box->open();
    } else {
        // show(): open() would make it window-modal.
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
}

void installPromptBoxes()
{
    Prompt::setBoxAnswerer(showPromptBox);
    Prompt::setBoxOpener(openPromptBox);
}
