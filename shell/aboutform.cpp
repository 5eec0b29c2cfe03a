/*
 * Runs a box made of a version text, a language list and a hidden press counter. retranslate()
 * composes the version text at the start and again when the language changes. A choice in the list
 * leaves as the signal changeLanguage(); applying the language is left to the receiver. Presses on
 * the hidden label work on pressCount and pressTimer, whose timeout clears the count.
 */
#include "shell/aboutform.h"
#include "ui_aboutform.h"

#include "core/clock.h"
#include "shell/eventfilters.h"
#include "shell/framelessdrag.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

// The code is stored as the item's data, which selectLanguage() searches and langChanged() sends
// out.
struct Language
{
    const char *text;
    const char *code;
    const char *flag;
};

// Each language in its own name, so that anyone finds theirs.
const Language kLanguages[] = {
    {"Русский", "ru", ":/pict/flags/Russia.png"},
    {"English", "en", ":/pict/flags/United-States.png"},
    {"Español", "es", ":/pict/flags/Spain.png"},
};

} // namespace

AboutForm::AboutForm(const QString &version, const QString &canBaseVersion, QWidget *parent)
    : ProgramDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::AboutForm),
      version(version),
      canBaseVersion(canBaseVersion)
{
    ui->setupUi(this);
    FramelessDrag::install(this, ui->aboutFormTitleWidget->height());
    // Adding the first item moves the index from -1 to 0; done before the connection below, this
    // does not run langChanged().
    fillLanguages();
    retranslate();

    pressTimer.setObjectName(QStringLiteral("pressTimer"));
    pressTimer.setParent(this); // a member, gone before the dialog deletes its children
    pressTimer.setSingleShot(true);
    connect(&pressTimer, &QTimer::timeout, this, &AboutForm::resetCounter);
    auto *presses = new LogoMouseClickEventFilter(this);
    ui->hidenLabel->installEventFilter(presses);
    connect(presses, &LogoMouseClickEventFilter::mouseClick, this, &AboutForm::incrementCounter);

    connect(ui->okPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->closeAboutFormButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->aboutText, &QLabel::linkActivated, this, &AboutForm::onLinkActivated);
    connect(ui->languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AboutForm::langChanged);
}

AboutForm::~AboutForm()
{
    delete ui;
}

void AboutForm::fillLanguages()
{
    for (const Language &language : kLanguages)
        ui->languageComboBox->addItem(QIcon(QLatin1String(language.flag)), QString::fromUtf8(language.text),
                                      QLatin1String(language.code));
}

void AboutForm::selectLanguage(const QString &code)
{
    // While blocked, currentIndexChanged does not reach langChanged(). A code not in the list
    // makes findData() return -1, which leaves nothing selected.
    const QSignalBlocker quiet(ui->languageComboBox);
    ui->languageComboBox->setCurrentIndex(ui->languageComboBox->findData(code));
}

void AboutForm::retranslate()
{
    ui->retranslateUi(this);
    // The CAN base version comes from a file: it is shown as text.
    ui->aboutText->setText(tr("Конфигуратор абонентских терминалов Орвик7XX.<br>Версия ") + version.toHtmlEscaped()
                           + QStringLiteral("<br>(<A HREF='changelog'>") + tr("история версий")
                           + QStringLiteral("</A>)<br>") + tr("Версия базы CAN ") + canBaseVersion.toHtmlEscaped());
}

void AboutForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutForm::langChanged()
{
    // A directly connected receiver has applied the language when emit returns, so retranslate()
    // fetches the new texts.
    emit changeLanguage(ui->languageComboBox->currentData().toString());
    retranslate();
}

// The link's address is not looked at: a second link in the text would open the change list too.
void AboutForm::onLinkActivated()
{
    emit showChangelog();
    accept();
}

void AboutForm::incrementCounter()
{
    // With 4 presses needed, the first three leave counts of 1, 2 and 3 and restart the timer. The
    // fourth clears the count, leaves the timer stopped and shows the picture.
    pressTimer.stop();
    if (++pressCount < PressesForPicture) {
        Clock::start(&pressTimer, PressIntervalMs);
        return;
    }
    pressCount = 0;
    showPicture();
}

void AboutForm::resetCounter()
{
    pressCount = 0;
}

void AboutForm::showPicture()
{
    auto *box = new ProgramDialog(this, Qt::Dialog | Qt::FramelessWindowHint);
    box->setObjectName(QStringLiteral("hiddenPictureBox"));
    box->setFixedSize(400, 400);
    auto *picture = new QLabel(box);
    picture->setGeometry(0, 0, 400, 400);
    picture->setPixmap(QPixmap(QStringLiteral(":/pict/orvik.png")));
    // A box 600 by 500 at (100, 100) has its centre at (399, 349), so the picture goes to (200,
    // 150).
    QRect area(QPoint(), box->size());
    area.moveCenter(geometry().center());
    box->move(area.topLeft());
    box->show();
    Clock::singleShot(PictureShownMs, box, [box] { box->close(); });
}
