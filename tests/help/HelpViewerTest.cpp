// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/help/HelpViewer.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/help/HelpWindow.h"
#include "tests/help/QStringPrinter.h"

namespace zahlbrett {
namespace {

// Closes the next message box as soon as it is up and keeps its text.
class MessageBoxCatcher {
public:
    // Construct this before the call that opens the box: a modal box holds up its caller, and the
    // timer then fires from the box's own event loop.
    MessageBoxCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // With no modal widget, or one of another type, the cast gives null and the timer
            // tries again 10 ms later.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text();
                box->accept();
                // One catcher handles one box; a second box would stay open.
                timer_.stop();
            }
        });
        timer_.start();
    }
    const QString& Text() const { return text_; }

private:
    QTimer timer_;
    QString text_;
};

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override {
        helpFile = folder.filePath(QStringLiteral("Zahlbrett.hlp"));
        // Topics 1 and 7 exist and link one way; the tests use 3 and 99 as numbers without a
        // topic.
        WriteHelp(
            "@thema 1 Inhalt\n<p>Übersicht <a href=\"thema:7\">Speicher</a></p>\n"
            "@thema 7 Speichertasten\n<p>M, M+, M-, MC</p>\n");
    }

    // Replaces the whole file, and the content is on disk on return because the QFile closes as it
    // leaves scope. A failed open ends only this helper, not the calling test.
    void WriteHelp(const QByteArray& content) {
        QFile out(helpFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }

    // Null until a HelpWindow exists below owner. Shown() doesn't check for that, so call it only
    // once a window is open.
    HelpWindow* Window() const { return owner.findChild<HelpWindow*>(); }
    QString Shown() const { return Window()->Browser()->toPlainText(); }

    QTemporaryDir folder;
    QString helpFile;
    // Declared last and so destroyed first: its child windows go before the folder with the help
    // file is removed.
    QWidget owner;
};

TEST_F(HelpViewer, OpensOneWindowOwnedByTheCallerAndReusesIt) {
    ShowHelpContext(&owner, helpFile, 1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->isWindow());
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_TRUE(Shown().contains(QStringLiteral("Übersicht")));
    EXPECT_TRUE(Window()->windowTitle().endsWith(QStringLiteral("Inhalt")));

    ShowHelpContext(&owner, helpFile, 7);
    EXPECT_EQ(owner.findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(Shown().contains(QStringLiteral("M, M+, M-, MC")));
}

TEST_F(HelpViewer, ShowsTheFileAsItIsNowWhenAskedForTheSameTopicAgain) {
    ShowHelpContext(&owner, helpFile, 1);
    // The window is still open on topic 1 here, so the second request has the same file and number
    // and differs only in content.
    WriteHelp("@thema 1 Inhalt\n<p>Neu geschrieben</p>\n");
    ShowHelpContext(&owner, helpFile, 1);
    EXPECT_TRUE(Shown().contains(QStringLiteral("Neu geschrieben")));
}

TEST_F(HelpViewer, FollowsLinksBetweenTopicsAndBack) {
    ShowHelpContext(&owner, helpFile, 1);
    HelpBrowser* browser = Window()->Browser();
    browser->setSource(QUrl(QStringLiteral("thema:7")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("M, M+, M-, MC")));
    EXPECT_TRUE(Window()->windowTitle().endsWith(QStringLiteral("Speichertasten")));
    // History is now topic 1, then topic 7, so one step back lands on topic 1.
    browser->backward();
    EXPECT_TRUE(Shown().contains(QStringLiteral("Übersicht")));

    // No catcher is running, so the failure has to appear as page text, not in a modal box.
    browser->setSource(QUrl(QStringLiteral("thema:99")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("kein Hilfethema")));
}

TEST_F(HelpViewer, MissingFileIsReportedAndOpensNoWindow) {
    const QString missing = folder.filePath(QStringLiteral("fehlt.hlp"));
    MessageBoxCatcher box;
    ShowHelpContext(&owner, missing, 1);
    EXPECT_EQ(box.Text(),
              QStringLiteral("Die Hilfedatei „%1“ konnte nicht geöffnet werden.").arg(missing));
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(HelpViewer, UnknownContextIsReportedAndLeavesTheWindowAsItWas) {
    // Opens topic 7 first, so there is a page that the failed request could disturb.
    ShowHelpContext(&owner, helpFile, 7);
    MessageBoxCatcher box;
    ShowHelpContext(&owner, helpFile, 3);
    EXPECT_EQ(box.Text(), QStringLiteral("Die Hilfedatei „%1“ enthält kein Thema mit der "
                                         "Kontextnummer 3.")
                              .arg(helpFile));
    EXPECT_TRUE(Shown().contains(QStringLiteral("M, M+, M-, MC")));
}

TEST_F(HelpViewer, HelpFilePathIsAnAbsolutePathToTheHelpFile) {
    const QString path = HelpFilePath();
    EXPECT_TRUE(QDir::isAbsolutePath(path)) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Zahlbrett.hlp"))) << path.toStdString();
    // Fails if the path keeps "..", "." or doubled slashes: "/a/../Zahlbrett.hlp" would clean to
    // "/Zahlbrett.hlp".
    EXPECT_EQ(path, QDir::cleanPath(path));
}

}  // namespace
}  // namespace zahlbrett
