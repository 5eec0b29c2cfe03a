/*
 * Answers the frame's small buttons once wire() has connected them. aboutShow() creates the about
 * box and takes its language and change list requests back into this controller. helpShow() tries
 * a local manual first and falls back to a web page, whose opening waits for the answer to
 * internetTestNeeded(). Files and pages open through openOrTell(), which reports a failure to the
 * user.
 */
#include "shell/aboutcontroller.h"

#include "shell/configaccess.h"
#include "core/apppaths.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "core/version.h"
#include "shell/aboutform.h"
#include "shell/helpfiles.h"
#include "shell/mainwindow.h"
#include "shell/modelsetupcontroller.h"
#include "services/opener.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QUuid>

namespace {
const QString kAppGroup = QStringLiteral("App");
} // namespace

// modelSetup and config are kept as references, so both must outlive the controller.
AboutController::AboutController(const WindowContext &context, ModelSetupController &modelSetup,
                                 ConfigAccess &config)
    : FeatureController(context, QStringLiteral("about")),
      ui(context.ui),
      modelSetup(modelSetup),
      config(config)
{
}

void AboutController::wire()
{
    connect(ui->aboutButton, &QPushButton::pressed, this, &AboutController::aboutShow);
    connect(ui->helpButton, &QPushButton::pressed, this, &AboutController::helpShow);
    connect(ui->logo_button, &QPushButton::clicked, this, &AboutController::openMakerSite);
    connect(ui->genUuidPushButton, &QPushButton::clicked, this, &AboutController::generateBeaconUuid);
}

QString AboutController::appVersionText()
{
    // __DATE__ pads a day below 10 with a blank ("Oct  2 2026").
    return QLatin1String(AppVersion::version) + QStringLiteral(" (")
           + QString::fromLatin1(__DATE__).simplified() + QLatin1Char(')');
}

// One about box: pressed again, the button brings the open one forward.
void AboutController::aboutShow()
{
    // The QPointer turns null when the box is destroyed, and the next press then builds a new one.
    if (lastAboutForm) {
        lastAboutForm->raise();
        lastAboutForm->activateWindow();
        return;
    }
    auto *form = new AboutForm(appVersionText(), modelSetup.canBaseVersionText(), window);
    connect(form, &AboutForm::changeLanguage, this, &AboutController::changeLanguage);
    connect(form, &AboutForm::showChangelog, this, &AboutController::changelogNeeded);
    form->selectLanguage(window->currentLanguage());
    lastAboutForm = form;
    form->show();
}

// Re-translated combo boxes and texts must not count as edits: the change
// tracking is off while the texts change.
void AboutController::changeLanguage(const QString &lang)
{
    qDebug().noquote() << "Set language: " + lang;
    config.setTracking(false);
    // Choosing the language already in force writes no setting, though the texts are still applied
    // again.
    if (lang != window->currentLanguage())
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), lang);
    window->applyLanguage(lang);
    config.setTracking(true);
}

void AboutController::helpShow()
{
    const QString folder = AppPaths::shippedPath(QStringLiteral("help"));
    const QString modelCode = modelSetup.model().devType;
    const QString pattern = HelpFiles::filePattern(modelCode, window->currentLanguage());
    // Without a file pattern for the model there is nothing to search for, so the help folder
    // itself opens.
    if (pattern.isEmpty()) {
        openOrTell(QUrl::fromLocalFile(folder));
        return;
    }
    const QString manual = HelpFiles::newestFile(folder, pattern);
    if (!manual.isEmpty()) {
        openOrTell(QUrl::fromLocalFile(manual));
        return;
    }
    const QUrl page = HelpFiles::servicePage(settingValue(kAppGroup, QStringLiteral("QrServiceUrl")).toString(),
                                             modelCode, ui->snLabel->text(), ui->imei_lbl->text());
    // The answer may arrive after the controller is gone, so the callback checks this pointer
    // before it touches a member. The page is captured by value, as built from the labels at the
    // time of the press.
    const QPointer<AboutController> self(this);
    testInternet([self, page](bool reachable) {
        if (!self)
            return;
        if (reachable)
            self->openOrTell(page);
        else
            Prompt::warning(self->window, tr("Справка"), tr("Отсутствует файл справки."));
    });
}

void AboutController::testInternet(InternetTestDone done)
{
    // With no receiver the signal would go nowhere and done would not be called, leaving the user
    // with neither a page nor a message.
    if (!isSignalConnected(QMetaMethod::fromSignal(&AboutController::internetTestNeeded))) {
        done(false);
        return;
    }
    emit internetTestNeeded(std::move(done));
}

void AboutController::openMakerSite()
{
    openOrTell(QUrl(settingValue(kAppGroup, QStringLiteral("MakerSiteUrl")).toString()));
}

void AboutController::openOrTell(const QUrl &url)
{
    if (Opener::open(url))
        return;
    qWarning().noquote() << "Not opened:" << url.toString();
    Prompt::warning(window, tr("Ошибка"), tr("Не удалось открыть ") + url.toDisplayString());
}

void AboutController::generateBeaconUuid()
{
    // Replaces what the field held with a random UUID of 36 characters, hyphens kept and letters
    // in upper case.
    ui->bleIdBeaconUuidLineEdit->setText(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

AboutForm *AboutController::aboutForm() const
{
    return lastAboutForm;
}
