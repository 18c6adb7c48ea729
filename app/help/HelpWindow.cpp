// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/HelpWindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help/ProgramName.h"

namespace zahlbrett {
namespace {

// Shows help topics in a text browser and keeps the window title in step with the topic on
// display. Topic numbers become addresses such as "thema:1", which the browser loads through
// loadResource(); that looks them up in its own copy of the help file, so buttons, links and
// history share one path. Each change of address updates the title. The help file must be set
// before a topic is requested, as ShowTopic() of the window does.
constexpr int kContentsContext = 1;

// The topic that an address names, or 0 where it names none.
int ContextOf(const QUrl& address) {
    if (address.scheme() != QLatin1String(kTopicScheme)) {
        return 0;
    }
    bool isNumber = false;
    // The path of "thema:12" is "12". Text that is no number gives 0, which no topic can have, as
    // headers need a positive number.
    const int context = address.path().toInt(&isNumber);
    return isNumber ? context : 0;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) { setOpenExternalLinks(false); }

void HelpBrowser::ShowTopic(int context) {
    const QUrl address(TopicAddress(context));
    if (source() == address) {
        reload();  // the file may have changed since this topic was shown
    } else {
        setSource(address, QTextDocument::HtmlResource);
    }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::HtmlResource || name.scheme() != QLatin1String(kTopicScheme)) {
        return QTextBrowser::loadResource(type, name);
    }
    const HelpTopic* topic = file_.Topic(ContextOf(name));
    if (!topic) {
        return QStringLiteral("<p>Zu diesem Verweis gibt es kein Hilfethema.</p>");
    }
    // The title is plain text and is escaped, while the body is inserted as HTML. Passing both to
    // one arg() call leaves a "%1" within a topic untouched.
    return QStringLiteral("<h2>%1</h2>\n%2").arg(topic->title.toHtmlEscaped(), topic->html);
}

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    resize(560, 480);

    auto* contents = new QPushButton(QStringLiteral("&Inhalt"), this);
    auto* back = new QPushButton(QStringLiteral("&Zurück"), this);
    // There is no history yet; backwardAvailable switches the button from here on.
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, browser_,
            [this] { browser_->ShowTopic(kContentsContext); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::UpdateTitle);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void HelpWindow::ShowTopic(const HelpFile& file, int context) {
    browser_->SetHelpFile(file);
    browser_->ShowTopic(context);
    // Set directly because a newly read file may give the same address another title, without
    // relying on a sourceChanged signal.
    UpdateTitle(browser_->source());
    show();
    raise();
    activateWindow();
}

void HelpWindow::UpdateTitle(const QUrl& address) {
    const HelpTopic* topic = browser_->File().Topic(ContextOf(address));
    const QString base = HelpTitle();
    setWindowTitle(topic ? QStringLiteral("%1: %2").arg(base, topic->title) : base);
}

}  // namespace zahlbrett
