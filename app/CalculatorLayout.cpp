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
#include "app/MemoryKeys.h"
#include "app/MultiLineField.h"
#include "app/RadioGroup.h"
#include "app/ScreenPlacement.h"
#include "app/TextField.h"
#include "engine/Names.h"

namespace zahlbrett {

namespace {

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
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kWindowPosition;
    return PlaceWithin(QRect(kWindowPosition, kOuterSize), screen->availableGeometry());
}

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment vertical) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(Arial17());
    label->setAlignment(Qt::AlignLeft | vertical);
    label->setAccessibleName(text.trimmed());
    return label;
}

// One column of the memory grid: the buttons of one operation.
struct MemoryColumn {
    int left;
    int width;
    const char* caption;
    const char* nameSuffix;   // of the buttons' names: "M", the variable's letter, this
    const char* name;         // %1: the variable
    const char* description;  // %1: the variable, %2: its key
};

const std::array<MemoryColumn, 4> kMemoryColumns = {{
    {184, 33, "M", "", "In %1 speichern", "Speichert das letzte Ergebnis in %1 (Alt+%2)"},
    {216, 41, "M+", "add", "Zu %1 addieren", "Addiert das letzte Ergebnis zu %1 (Strg+%2)"},
    {256, 41, "M-", "sub", "Von %1 abziehen",
     "Zieht das letzte Ergebnis von %1 ab (Alt+Umschalt+%2)"},
    {296, 41, "MC", "clear", "%1 löschen", "Setzt %1 auf null (Strg+Umschalt+%2)"},
}};

// The rows of the variables a to d, level with their fields and buttons.
constexpr std::array<int, 4> kRowTops = {120, 152, 184, 216};
constexpr std::array<int, 4> kRowLabelWidths = {11, 11, 12, 12};
constexpr std::array<const char*, 4> kRowLabelNames = {"Label2", "Label3", "Label4", "Label5"};
const std::array<TextField * THauptformular::*, 4> kVariableFields = {
    &THauptformular::A, &THauptformular::B, &THauptformular::C, &THauptformular::D};
const std::array<QLabel * THauptformular::*, 4> kVariableLabels = {
    &THauptformular::Label2, &THauptformular::Label3, &THauptformular::Label4,
    &THauptformular::Label5};

}  // namespace

void THauptformular::CreateControls() {
    setObjectName(QStringLiteral("Hauptformular"));
    setWindowTitle(QStringLiteral("Zahlbrett"));
    Describe(this, QStringLiteral("Zahlbrett"), QStringLiteral("Taschenrechner"));
    setFont(FormFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    move(OpeningPosition());
    resize(kOuterSize);

    MathSelect = new RadioGroup(
        {QStringLiteral("&Taschenrechner"), QStringLiteral("&Mathematisch")}, 1, guard_, this);
    MathSelect->setObjectName(QStringLiteral("MathSelect"));
    MathSelect->setGeometry(16, 0, 169, 65);
    MathSelect->setFont(Arial17());
    Describe(MathSelect, QStringLiteral("Rechenart"),
             QStringLiteral("Taschenrechner: streng von links nach rechts; mathematisch: mit "
                            "Vorrang, Klammern und Funktionen"));

    TrigSelect = new RadioGroup(
        {QStringLiteral("D&eg"), QStringLiteral("&Rad"), QStringLiteral("&Grad")}, 0, guard_, this);
    TrigSelect->setObjectName(QStringLiteral("TrigSelect"));
    TrigSelect->setGeometry(200, 0, 73, 89);
    TrigSelect->setFont(Arial17());
    Describe(TrigSelect, QStringLiteral("Winkeleinheit"),
             QStringLiteral("Winkel in Altgrad, im Bogenmaß oder in Neugrad"));

    Help = new QPushButton(QStringLiteral("?"), this);
    Help->setObjectName(QStringLiteral("Help"));
    Help->setGeometry(288, 8, 33, 33);
    Help->setFont(Arial17(true));
    Describe(Help, QStringLiteral("Hilfe"), QStringLiteral("Öffnet die Hilfe"));

    Enter = new MultiLineField(guard_, this);
    Enter->setObjectName(QStringLiteral("Enter"));
    Enter->setGeometry(344, 8, 273, 185);
    Describe(Enter, QStringLiteral("Eingabe"),
             QStringLiteral("Der Rechenausdruck; das Ergebnis folgt jeder Änderung"));

    Funktionen = new FunctionPicker(PickerItems(), QStringLiteral("Funktionen"), guard_, this);
    Funktionen->setObjectName(QStringLiteral("Funktionen"));
    Funktionen->setGeometry(16, 72, 129, 27);
    Funktionen->setFont(Arial17());
    Describe(Funktionen, QStringLiteral("Funktionen"),
             QStringLiteral("Fügt den gewählten Funktionsnamen in die Eingabe ein"));

    Label6 = MakeLabel(this, "Label6", QStringLiteral(" Alt"), {184, 96, 23, 19}, Qt::AlignTop);
    Label7 = MakeLabel(this, "Label7", QStringLiteral(" Strg"), {216, 96, 35, 19}, Qt::AlignTop);
    Label8 = MakeLabel(this, "Label8", QStringLiteral(" Alt^"), {256, 96, 30, 19}, Qt::AlignTop);
    Label9 = MakeLabel(this, "Label9", QStringLiteral("Strg^"), {296, 96, 37, 19}, Qt::AlignTop);

    for (std::size_t row = 0; row < kRowTops.size(); ++row) {
        const QString letter = QChar(static_cast<char16_t>(u'A' + row));
        const QString variable = letter.toLower();
        const int top = kRowTops[row];

        this->*kVariableLabels[row] =
            MakeLabel(this, kRowLabelNames[row], letter, {0, top, kRowLabelWidths[row], 19},
                      Qt::AlignVCenter);

        auto* field = new TextField(guard_, this);
        field->setObjectName(letter);
        field->setGeometry(16, top, 161, 27);
        field->setFont(Arial17());
        field->setText(QStringLiteral("0"));
        Describe(field, QStringLiteral("Variable %1").arg(variable),
                 QStringLiteral("Der Wert der Variablen %1").arg(variable));
        this->*kVariableFields[row] = field;

        for (std::size_t op = 0; op < kMemoryColumns.size(); ++op) {
            const MemoryColumn& column = kMemoryColumns[op];
            auto* button = new QPushButton(QString::fromLatin1(column.caption), this);
            button->setObjectName(u'M' + letter + QLatin1String(column.nameSuffix));
            button->setGeometry(column.left, top, column.width, 33);
            button->setFont(Arial17());
            Describe(button, QString::fromUtf8(column.name).arg(variable),
                     QString::fromUtf8(column.description).arg(variable, letter));
            this->*kMemoryKeys[row][op].button = button;
        }
    }

    Label1 =
        MakeLabel(this, "Label1", QStringLiteral("Ergebnis:"), {344, 201, 70, 19}, Qt::AlignTop);

    Result = new TextField(guard_, this);
    Result->setObjectName(QStringLiteral("Result"));
    Result->setGeometry(344, 224, 257, 27);
    Result->setFont(Arial17());
    Result->setLayoutDirection(Qt::LeftToRight);
    QPalette aqua = Result->palette();
    aqua.setColor(QPalette::Base, QColor(0, 255, 255));
    Result->setPalette(aqua);
    // Clickable and editable, but Tab passes it by.
    Result->setFocusPolicy(Qt::ClickFocus);
    // A stable name to find it by; the shown value is its text.
    Describe(Result, QStringLiteral("Ergebnis"), QStringLiteral("Das Ergebnis"));

    SetTabOrder();
}

void THauptformular::SetTabOrder() {
    QList<QWidget*> order;
    for (const RadioGroup* group : {MathSelect, TrigSelect})
        for (int i = 0; i < group->Count(); ++i)
            order.append(group->Item(i));
    for (TextField* THauptformular::*field : kVariableFields)
        order.append(this->*field);
    for (std::size_t op = 0; op < kMemoryColumns.size(); ++op)
        for (const auto& row : kMemoryKeys)
            order.append(this->*row[op].button);
    order.append({Funktionen, Help, Enter});
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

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
    if (!window)
        return;
    const QMargins frame = window->frameMargins();
    if (frame.isNull())
        return;
    resize(kOuterSize.shrunkBy(frame));
    outerSizeFitted_ = true;
}

}  // namespace zahlbrett
