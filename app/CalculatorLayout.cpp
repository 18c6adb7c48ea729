// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls: kind, place, size, texts, fonts and tab order.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <array>

#include "app/Calculator.h"
#include "app/FunctionPicker.h"
#include "app/ItemIndices.h"
#include "app/MemoryGrid.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/ResultNotes.h"
#include "app/ScreenPlacement.h"
#include "app/SmallestSize.h"
#include "app/TextField.h"
#include "app/help/ProgramName.h"
#include "engine/Names.h"

namespace zahlbrett {

namespace {

// Builds the main window's controls at fixed pixel places and keeps the window at its intended
// outer size. Tables for the modes, angle units, variable rows and memory columns supply most of
// the data, and the helpers turn their entries into labels, radio groups and German descriptions.
// CreateControls fills the member pointers that ConnectHandlers and the handlers use, so the
// constructor runs it first. The size is set in two stages: CreateControls applies it to the
// client area, and the event override takes the frame off once that is known.
constexpr QPoint kWindowPosition(240, 243);
constexpr QSize kOuterSize(629, 283);

// The functions of one argument, in the table's order.
QStringList PickerItems() {
    QStringList items;
    for (const FunctionEntry& function : kFunctions)
        if (!function.takesFurtherArguments)
            items.append(QString::fromLatin1(function.name.data(),
                                             static_cast<qsizetype>(function.name.size())));
    return items;
}

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel geometry
// whatever the screen's logical DPI.
QFont Arial17(bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    font.setBold(bold);
    return font;
}

QFont FormFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    return font;
}

// The window's place, moved where a small or scaled screen would hide part of it.
QPoint OpeningPosition() {
    const QScreen* screen = QGuiApplication::screenAt(kWindowPosition);
    // The wished point lies on no screen, for instance when the monitors are arranged elsewhere,
    // so the primary screen is used.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kWindowPosition;
    // The outer rectangle runs from x 240 to 869 and from y 243 to 526, so an available area from
    // 0 to 800 across could not hold it there.
    return PlaceWithin(QRect(kWindowPosition, kOuterSize), screen->availableGeometry());
}

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// A control whose caption is a sign ("?", "M+", "Alt^") shows what it means
// as its tooltip as well.
void DescribeSign(QWidget* control, const QString& name, const QString& description) {
    Describe(control, name, description);
    control->setToolTip(description);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment vertical) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(Arial17());
    label->setAlignment(Qt::AlignLeft | vertical);
    // An indented column caption starts with a space for its looks only; trimming makes " Alt^"
    // the accessible name "Alt^".
    label->setAccessibleName(text.trimmed());
    return label;
}

// The German names of a shortcut's modifiers, as on the keys: Strg for Ctrl,
// Umschalt for Shift. Each shortcut has Alt or Ctrl, and Shift or not.
QString AltOrCtrlName(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ControlModifier) ? QStringLiteral("Strg") : QStringLiteral("Alt");
}

// The whole key, as a button's description names it: "Alt+Umschalt+A".
QString ShortcutName(Qt::KeyboardModifiers modifiers, QChar letter) {
    // For Ctrl with Shift and the letter B the name grows from "Strg+" to "Strg+Umschalt+" and
    // ends as "Strg+Umschalt+B".
    QString name = AltOrCtrlName(modifiers) + u'+';
    if (modifiers.testFlag(Qt::ShiftModifier))
        name += QStringLiteral("Umschalt+");
    return name + letter;
}

// The modifiers, as the narrow label above a column names them: "Alt^",
// where ^ stands for Shift.
QString ShortcutCaption(const MemoryColumn& column) {
    QString caption = AltOrCtrlName(column.shortcut);
    if (column.shortcut.testFlag(Qt::ShiftModifier))
        caption += u'^';
    return column.labelIndented ? u' ' + caption : caption;
}

// What the label above a column says, in words: "Alt+A bis Alt+D".
QString ColumnDescription(const MemoryColumn& column) {
    const QChar first = QChar::fromLatin1(kVariableRows.front().Letter());
    const QChar last = QChar::fromLatin1(kVariableRows.back().Letter());
    // The table's text needs two places: %1 takes the first row's key and %2 the last row's.
    QString description =
        QString::fromUtf8(column.labelDescription)
            .arg(ShortcutName(column.shortcut, first), ShortcutName(column.shortcut, last));
    if (column.shortcut.testFlag(Qt::ShiftModifier))
        description += QStringLiteral(" (^ steht für Umschalt)");
    return description;
}

// The table's type carries its value type and item count, so one template serves both the mode and
// the angle unit table.
template <class Value, std::size_t Count>
RadioGroup* MakeRadioGroup(const RadioGroupTable<Value, Count>& table, EventGuard& guard,
                           QWidget* parent) {
    QStringList captions;
    for (const RadioItem<Value>& item : table.items)
        captions.append(QString::fromUtf8(item.caption));
    auto* group = new RadioGroup(captions, table.firstItem, guard, parent);
    group->setObjectName(QLatin1String(table.name));
    group->setGeometry(table.left, table.top, table.width, table.height);
    group->setFont(Arial17());
    Describe(group, QString::fromUtf8(table.accessibleName), QString::fromUtf8(table.description));
    return group;
}

}  // namespace

// Runs in the constructor's body, when guard_ is already built and can be handed to the controls.
// Result, its caption and Enter must exist before notes_ takes references to them, and SetTabOrder
// needs the member pointers filled.
void THauptformular::CreateControls() {
    setObjectName(QStringLiteral("Hauptformular"));
    setWindowTitle(ProgramName());
    Describe(this, ProgramName(), QStringLiteral("Taschenrechner"));
    // Child controls inherit this font unless they set their own, as those given Arial17 below do.
    setFont(FormFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    move(OpeningPosition());
    resize(kOuterSize);

    MathSelect = MakeRadioGroup(kModeGroup, guard_, this);
    TrigSelect = MakeRadioGroup(kAngleUnitGroup, guard_, this);

    Help = new QPushButton(QStringLiteral("?"), this);
    Help->setObjectName(QStringLiteral("Help"));
    Help->setGeometry(288, 8, 33, 33);
    Help->setFont(Arial17(true));
    DescribeSign(Help, QStringLiteral("Hilfe"), QStringLiteral("Öffnet die Hilfe (F1)"));

    Enter = new MultiLineField(guard_, this);
    Enter->setObjectName(QStringLiteral("Enter"));
    Enter->setGeometry(344, 8, 273, 185);
    Describe(Enter, QStringLiteral("Eingabe"),
             QStringLiteral("Der Rechenausdruck; das Ergebnis folgt jeder Änderung"));

    // The caption is also the picker's resting text: FormKeyUp puts it back and FunktionenChange
    // ignores it. A function of the same name could therefore not be inserted.
    Funktionen = new FunctionPicker(PickerItems(), QStringLiteral("Funktionen"), guard_, this);
    Funktionen->setObjectName(QStringLiteral("Funktionen"));
    Funktionen->setGeometry(16, 72, 129, 27);
    Funktionen->setFont(Arial17());
    Describe(Funktionen, Funktionen->Caption(),
             QStringLiteral("Fügt den gewählten Funktionsnamen in die Eingabe ein"));

    for (const MemoryColumn& column : kMemoryColumns) {
        QLabel* label = MakeLabel(this, column.labelName, ShortcutCaption(column),
                                  {column.left, 96, column.labelWidth, 19}, Qt::AlignTop);
        // Passes on the trimmed name that MakeLabel set, since Describe writes the accessible name
        // again.
        DescribeSign(label, label->accessibleName(), ColumnDescription(column));
    }
    for (std::size_t row = 0; row < kVariableRows.size(); ++row)
        CreateVariableRow(row);

    const QLabel* caption =
        MakeLabel(this, "Label1", QStringLiteral("Ergebnis:"), {344, 201, 70, 19}, Qt::AlignTop);

    Result = new TextField(guard_, this);
    Result->setObjectName(QStringLiteral("Result"));
    Result->setGeometry(344, 224, 257, 27);
    Result->setFont(Arial17());
    // The direction would otherwise follow the application's, and under a right-to-left language
    // the number would start at the right.
    Result->setLayoutDirection(Qt::LeftToRight);
    QPalette aqua = Result->palette();
    aqua.setColor(QPalette::Base, QColor(0, 255, 255));
    Result->setPalette(aqua);
    // Clickable and editable, but Tab passes it by.
    Result->setFocusPolicy(Qt::ClickFocus);
    // A stable name to find it by; the shown value is its text.
    Describe(Result, QStringLiteral("Ergebnis"), QStringLiteral("Das Ergebnis"));
    notes_ = new ResultNotes(*Result, *caption, *Enter, *this);

    SetTabOrder();
    setMinimumSize(SizeShowingEveryControl(*this));
}

// A variable's label, its field and its memory keys, left to right.
void THauptformular::CreateVariableRow(std::size_t row) {
    const VariableRow& variableRow = kVariableRows[row];
    const QString letter = QChar::fromLatin1(variableRow.Letter());
    // The capital letter serves object names and shortcuts, the small one the descriptions: row A
    // has the field "A", described as "Variable a", and keys whose object names start with "MA".
    const QString variable = letter.toLower();
    const int top = variableRow.top;

    MakeLabel(this, variableRow.labelName, letter, {0, top, variableRow.labelWidth, 19},
              Qt::AlignVCenter);

    auto* field = new TextField(guard_, this);
    field->setObjectName(letter);
    field->setGeometry(16, top, 161, 27);
    field->setFont(Arial17());
    // No change handler is attached yet, so this text starts no pass.
    field->setText(QStringLiteral("0"));
    Describe(field, QStringLiteral("Variable %1").arg(variable),
             QStringLiteral("Der Wert der Variablen %1").arg(variable));
    variableFields_[row] = field;

    for (std::size_t column = 0; column < kMemoryColumns.size(); ++column) {
        const MemoryColumn& key = kMemoryColumns[column];
        auto* button = new QPushButton(QString::fromLatin1(key.caption), this);
        button->setObjectName(u'M' + letter + QLatin1String(key.nameSuffix));
        button->setGeometry(key.left, top, key.width, 33);
        button->setFont(Arial17());
        DescribeSign(button, QString::fromUtf8(key.name).arg(variable),
                     QString::fromUtf8(key.description)
                         .arg(variable, ShortcutName(key.shortcut, letter[0])));
        // ConnectHandlers binds each key by these same two indices, so the row must match the
        // variable and the column the operation.
        memoryKeys_[row][column] = button;
    }
}

// Tab visits the radio buttons, the variable fields, the memory keys and then the last three
// controls. Result is left out because it takes focus by click only.
void THauptformular::SetTabOrder() {
    QList<QWidget*> order;
    for (const RadioGroup* group : {MathSelect, TrigSelect})
        for (int i = 0; i < group->Count(); ++i)
            order.append(group->Item(i));
    for (TextField* field : variableFields_)
        order.append(field);
    // The column is the outer loop although memoryKeys_ is stored by row, so Tab runs down one
    // column through all rows before it enters the next.
    for (std::size_t column = 0; column < kMemoryColumns.size(); ++column)
        for (const auto& keys : memoryKeys_)
            order.append(keys[column]);
    order.append({Funktionen, Help, Enter});
    // Each call places one control directly after its predecessor, so the pairs must be linked
    // from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The frame may become known only some time after the window is shown, so each of these events is
// another chance to fit the size until one succeeds. The event itself still goes to QWidget in
// every case.
bool THauptformular::event(QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mayBeFramed =
        type == QEvent::Show || type == QEvent::Move || type == QEvent::WindowActivate;
    if (!outerSizeFitted_ && mayBeFramed)
        FitOuterSize();
    return QWidget::event(event);
}

void THauptformular::FitOuterSize() {
    // 629 x 283 is the outer size, frame and title bar included; without a
    // frame the client area has that size.
    const QWindow* window = windowHandle();
    // There is no window handle before the native window has been created.
    if (!window)
        return;
    const QMargins frame = window->frameMargins();
    // Margins of zero mean that the frame is not known yet or that there is none. The flag stays
    // false, so a later event tries again, and a frameless window keeps the full size as its
    // client area.
    if (frame.isNull())
        return;
    // With a frame of 1 pixel left, right and below and 30 above, the client area becomes 627 x
    // 252.
    resize(kOuterSize.shrunkBy(frame));
    // From now on a size the user chooses is not undone by the next move or activation.
    outerSizeFitted_ = true;
}

}  // namespace zahlbrett
