// Sets the Markdown of a help section in type.
#pragma once

class QPalette;
class QString;
class QTextDocument;

namespace varlow {

// Replaces the document's contents. Markup other than Markdown stays plain text.
void TypesetHelpPage(QTextDocument& page, const QString& markdown, const QPalette& colours);

} // namespace varlow
