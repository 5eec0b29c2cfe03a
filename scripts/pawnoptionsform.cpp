/*
 * Edits the caller's option and theme records through two pointers that it does not own. The
 * constructor fills the controls from the records and connects them afterwards; switches, font and
 * colours then go into the records at once, while the indentation width and the theme name wait
 * for save(). One table ties each colour button to its record field and theme key, and drawing,
 * picking and connecting all walk it. The combo box lists the themes array in the same order, so a
 * combo index is also an array index.
 */
#include "scripts/pawnoptionsform.h"
#include "ui_pawnoptionsform.h"

#include "shell/framelessdrag.h"

#include <QColorDialog>
#include <QDebug>
#include <QFontDialog>
#include <QJsonObject>
#include <QPixmap>
#include <QRegularExpressionValidator>

namespace {

// Used for both the pixmap and the button's icon size, so the picture fills the icon area.
const QSize swatchSize(60, 16);

QIcon swatch(const QColor &colour)
{
    QPixmap picture(swatchSize);
    picture.fill(colour);
    return QIcon(picture);
}

} // namespace

// Each button string has to equal the object name of a QPushButton in the form, because the
// findChild() results are used without a check. Keys and fields may differ in name: the selection
// field goes under "selectedText".
const QVector<PawnOptionsForm::ColourButton> &PawnOptionsForm::colourButtons()
{
    static const QVector<ColourButton> table = {
        {"standartTextColPushButton", &COLOR_THEME::standartText, "standartText"},
        {"backColPushButton", &COLOR_THEME::background, "background"},
        {"textSelColPushButton", &COLOR_THEME::selection, "selectedText"},
        {"commentsColPushButton", &COLOR_THEME::comments, "comments"},
        {"keywordsColPushButton", &COLOR_THEME::keywords, "keywords"},
        {"directiveColPushButton", &COLOR_THEME::directives, "directives"},
        {"operatorsColPushButton", &COLOR_THEME::operators, "operators"},
        {"numbersColPushButton", &COLOR_THEME::numbers, "numbers"},
        {"stringsColPushButton", &COLOR_THEME::strings, "strings"},
        {"activeStringColPushButton", &COLOR_THEME::activeString, "activeString"},
        {"unclosedStringColPushButton", &COLOR_THEME::unclosedStrings, "unclosedStrings"},
    };
    return table;
}

PawnOptionsForm::PawnOptionsForm(EDITOR_OPTIONS *options, COLOR_THEME *theme, QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::PawnOptionsForm), options(options),
      theme(theme)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    FramelessDrag::install(this);
    // Only digits can be typed, but their number is not limited, so save() still checks the
    // conversion. The line edit owns the validator.
    ui->spaceCountLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d]+")), ui->spaceCountLineEdit));

    ui->lineHighlightingCheckBox->setChecked(options->lineHighlighting);
    ui->autoIndentCheckBox->setChecked(options->autoIndent);
    ui->changeTabsCheckBox->setChecked(options->changeTabs);
    ui->spaceCountLineEdit->setText(QString::number(options->spaceCount));
    showFont();

    // Names are added in array order, which themeChanged() relies on when it uses the combo index
    // on the array.
    themes = ColorThemes::readThemes(ColorThemes::readPath());
    for (const QJsonValue &value : std::as_const(themes))
        ui->themeComboBox->addItem(value.toObject().value(QStringLiteral("name")).toString());
    if (!theme->name.isEmpty()) {
        // The match is exact and case-sensitive; findText() gives -1 when the name is not in the
        // list, and the selection is then left alone.
        const int index = ui->themeComboBox->findText(theme->name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            ui->themeComboBox->setCurrentIndex(index);
    }

    // Connected only now, so that showing the current values changes nothing.
    connect(ui->themeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &PawnOptionsForm::themeChanged);
    // clicked comes from the user's action and not from setChecked(). The lambdas hold the
    // record's pointer, so the record must outlive the dialog.
    connect(ui->lineHighlightingCheckBox, &QCheckBox::clicked, this, [options](bool on) { options->lineHighlighting = on; });
    connect(ui->autoIndentCheckBox, &QCheckBox::clicked, this, [options](bool on) { options->autoIndent = on; });
    connect(ui->changeTabsCheckBox, &QCheckBox::clicked, this, [options](bool on) { options->changeTabs = on; });
    connect(ui->changeFontPushButton, &QPushButton::clicked, this, &PawnOptionsForm::pickFont);
    for (const ColourButton &entry : colourButtons()) {
        auto *button = findChild<QPushButton *>(QLatin1String(entry.button));
        connect(button, &QPushButton::clicked, this, [this, entry] { pickColour(entry); });
    }
    connect(ui->savePushButton, &QPushButton::clicked, this, &PawnOptionsForm::save);
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeEditorOptionsFormButton, &QPushButton::clicked, this, &QDialog::reject);
    updateButtons();
}

PawnOptionsForm::~PawnOptionsForm()
{
    delete ui;
}

void PawnOptionsForm::showFont()
{
    // The button previews the font in its own face, with a caption such as "Courier,10".
    ui->changeFontPushButton->setFont(options->editorFont);
    ui->changeFontPushButton->setText(
        options->editorFont.family() + QLatin1Char(',') + QString::number(options->editorFont.pointSize()));
}

void PawnOptionsForm::updateButtons()
{
    for (const ColourButton &entry : colourButtons()) {
        auto *button = findChild<QPushButton *>(QLatin1String(entry.button));
        button->setIconSize(swatchSize);
        // The member pointer picks the colour out of the record: for "numbersColPushButton" this
        // reads theme->numbers.
        button->setIcon(swatch(theme->*entry.field));
    }
}

void PawnOptionsForm::pickFont()
{
    bool accepted = false;
    // On cancel getFont() still returns a font, the initial one, so only the flag tells whether
    // the user chose.
    const QFont font = QFontDialog::getFont(&accepted, options->editorFont, nullptr, QString());
    if (!accepted)
        return;
    options->editorFont = font;
    showFont();
}

void PawnOptionsForm::pickColour(const ColourButton &entry)
{
    const QColor colour = QColorDialog::getColor(theme->*entry.field, this, QString());
    // A cancelled colour dialog returns an invalid colour; record, icon and theme list then stay
    // as they were.
    if (!colour.isValid())
        return;
    findChild<QPushButton *>(QLatin1String(entry.button))->setIcon(swatch(colour));
    // The record is changed before it is passed on, so setUserColour() receives a theme that
    // already holds the new colour.
    theme->*entry.field = colour;
    ColorThemes::setUserColour(themes, QLatin1String(entry.key), colour, *theme);
    updateThemeList();
}

void PawnOptionsForm::themeChanged(int index)
{
    // A combo box reports -1 when nothing is selected, and QJsonArray::at() needs an index inside
    // the array.
    if (index < 0 || index >= themes.size())
        return;
    ColorThemes::applyColours(themes.at(index).toObject(), theme);
    updateButtons();
}

void PawnOptionsForm::updateThemeList()
{
    // Without the blocker, the first addItem() after clear() would make index 0 current, and
    // themeChanged(0) would put the first theme's colours over the one just picked.
    const QSignalBlocker blocker(ui->themeComboBox);
    ui->themeComboBox->clear();
    int user = -1;
    for (int i = 0; i < themes.size(); ++i) {
        const QString name = themes.at(i).toObject().value(QStringLiteral("name")).toString();
        ui->themeComboBox->addItem(name);
        if (name == ColorThemes::userThemeName())
            user = i;
    }
    if (user >= 0)
        ui->themeComboBox->setCurrentIndex(user);
}

void PawnOptionsForm::save()
{
    // A failed write is only logged; the width and theme name are still taken and the dialog is
    // accepted.
    if (!ColorThemes::writeThemes(ColorThemes::writePath(), themes))
        qWarning().noquote() << "Theme file not written:" << ColorThemes::writePath();
    // An empty field (the validator lets it be empty while typing) keeps the width.
    bool ok = false;
    // Digits too large for an int, such as 99999999999, pass the validator but fail here, and the
    // old width stays.
    const int count = ui->spaceCountLineEdit->text().toInt(&ok);
    if (ok)
        options->spaceCount = count;
    if (ui->themeComboBox->currentIndex() >= 0)
        theme->name = ui->themeComboBox->currentText();
    // Emitted after the last record change, so a directly connected slot reads the new width and
    // theme name.
    emit updateEditorOptions();
    accept();
}
