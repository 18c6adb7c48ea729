// SPDX-FileCopyrightText: 2026 The Zahlbrett developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>
#include <QWidget>

#include "app/help/HelpFile.h"

namespace zahlbrett {

// Shows the topics of one help file; "thema:<n>" addresses resolve to topic n,
// so links, Back and the browser's history work on topics.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void SetHelpFile(const HelpFile& file) { file_ = file; }
    void ShowTopic(int context);
    const HelpFile& File() const { return file_; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    HelpFile file_;
};

// The separate top-level help window: a browser with Contents and Back.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows `context` of `file`, which the caller has checked holds it.
    void ShowTopic(const HelpFile& file, int context);
    HelpBrowser* Browser() const { return browser_; }

private:
    void UpdateTitle(const QUrl& address);

    HelpBrowser* browser_;
};

}  // namespace zahlbrett
