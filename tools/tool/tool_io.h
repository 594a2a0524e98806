#pragma once

#include "platform/http_client.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <optional>

// The arguments of a subcommand: one SOURCE (a local file or an http or
// https address) and the options given; empty after printing the reason
// when they do not parse.
std::optional<QString> parseArguments(QCommandLineParser& parser, const QStringList& args);

// The exit status of a command given wrong arguments; the usage follows.
inline constexpr int kUsageStatus = 2;

// The answer a source gives. An http or https address is fetched through
// the game's own request, with the page time-out of a new atelier: its
// network module, caps and checks of every answer, on the wall clock. A
// local file is read as the body of a successful answer, with `charset`
// standing for the HTTP header's; a file larger than the game's requests
// take is the failure the game meets then. Why an answer failed is printed.
// Empty after printing the reason when the file cannot be read.
std::optional<HttpResponse> answerOf(const QString& source, const QString& charset);

// Prints the object as indented JSON in UTF-8.
void printJson(const QJsonObject& object);

// Prints a message for the user of the tool.
void printError(const QString& message);
