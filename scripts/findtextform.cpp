/*
 * Turns the fields and boxes of the find and replace dialog into search requests and sends them
 * out as signals; the searching itself is left to the receiver. params() reads the widgets afresh
 * for each request, and lastFindText is the one thing remembered between clicks, deciding whether
 * "find next" continues or starts over. Results come back through showResult().
 */
#include "scripts/findtextform.h"
#include "ui_findtextform.h"

#include "scripts/editorfilters.h"
#include "shell/framelessdrag.h"

FindTextForm::FindTextForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint), ui(new Ui::FindTextForm)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->resultLabel->clear();
    FramelessDrag::install(this);

    auto *watcher = new ActiveWindowWatcher(this);
    installEventFilter(watcher);
    // Two sources lead to changeOpacity(): the watcher's signal and the slider, which therefore
    // takes effect while it is being dragged.
    connect(watcher, &ActiveWindowWatcher::rePaintEvent, this, &FindTextForm::changeOpacity);
    connect(ui->opacityHorizontalSlider, &QSlider::valueChanged, this, &FindTextForm::changeOpacity);

    connect(ui->closeFindTextFormButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->findPushButton, &QPushButton::clicked, this, &FindTextForm::find);
    connect(ui->findNextPushButton, &QPushButton::clicked, this, &FindTextForm::findNextClicked);
    connect(ui->replacePushButton, &QPushButton::clicked, this, [this] { replace(false); });
    connect(ui->replaceAllPushButton, &QPushButton::clicked, this, [this] { replace(true); });
    // Enter in either field presses the default button, "Найти".
    ui->findPushButton->setDefault(true);
    ui->findTextLineEdit->setFocus();
}

FindTextForm::~FindTextForm()
{
    delete ui;
}

FIND_PARAMS FindTextForm::params() const
{
    FIND_PARAMS params;
    params.text = ui->findTextLineEdit->text();
    params.regExp = ui->reCheckBox->isChecked();
    params.caseSensitive = ui->csCheckBox->isChecked();
    params.wholeWord = ui->woCheckBox->isChecked();
    params.wrap = ui->wrapCheckBox->isChecked();
    // The box works the other way round from its name: ticked, it asks for a backward search.
    params.forward = !ui->forwardCheckBox->isChecked();
    return params;
}

void FindTextForm::setSelectedText(const QString &text)
{
    ui->findTextLineEdit->setText(text);
}

void FindTextForm::showResult(const QString &resultText)
{
    // The label gets HTML, so the text is escaped first; otherwise a "<" in it would be read as
    // markup.
    ui->resultLabel->setText(QStringLiteral("<font color=blue>") + resultText.toHtmlEscaped() + QStringLiteral("</font>"));
}

void FindTextForm::changeOpacity()
{
    // The slider counts in percent: 70 gives 0.7. Dividing by 100.0 avoids integer division, which
    // would give 0 for 70.
    setWindowOpacity(ui->opacityHorizontalSlider->value() / 100.0);
}

void FindTextForm::find()
{
    ui->resultLabel->clear();
    lastFindText = ui->findTextLineEdit->text();
    emit findText(params());
}

void FindTextForm::findNextClicked()
{
    // A text changed since the last find() needs a new search. Only the text is compared, so a
    // changed check box alone still sends findNext().
    if (lastFindText != ui->findTextLineEdit->text()) {
        find();
        return;
    }
    ui->resultLabel->clear();
    emit findNext();
}

void FindTextForm::replace(bool all)
{
    ui->resultLabel->clear();
    const QString searched = ui->findTextLineEdit->text();
    const QString replacement = ui->replaceTextLineEdit->text();
    // An empty search or a replacement equal to the text sends nothing. The comparison minds case,
    // so "abc" to "ABC" does go out.
    if (searched.isEmpty() || searched == replacement)
        return;
    if (all)
        emit replaceAllText(params(), replacement);
    else
        emit replaceOneText(params(), replacement);
}
