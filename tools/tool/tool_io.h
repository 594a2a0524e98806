#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <optional>

// The arguments of a subcommand: one FILE and the options given; empty after
// printing the reason when they do not parse.
std::optional<QString> parseArguments(QCommandLineParser& parser, const QStringList& args);

// The exit status of a command given wrong arguments; the usage follows.
inline constexpr int kUsageStatus = 2;

// A local file read as the body of a response, decoded as the game decodes
// one, with `charset` standing for the HTTP header's; empty after printing
// the reason when it cannot be read or is larger than the game's requests
// take.
std::optional<QString> readBody(const QString& path, const QString& charset);

// Prints the object as indented JSON in UTF-8.
void printJson(const QJsonObject& object);

// Prints a message for the user of the tool.
void printError(const QString& message);
