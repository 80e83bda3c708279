// The company's notices shown on the phone: dated alerts and news entries.
#pragma once

#include <string>

class Facility;
class Item;
class Person;

// Kinds of alerts.
enum AlertType : int {
  alertResearchComplete = 1,
  alertWornOut = 3,
  alertPersonEvent = 4,  // hospitalised; released from prison
  alertReminder = 5,     // the only kind a save keeps
  alertExhausted = 6,
};

enum AlertStatus : int { alertNew = 0, alertAnnounced = 1, alertSeen = 2, alertOpened = 3 };

enum AlertSeverity : int { severityInformation = 1, severityWarning = 2, severitySerious = 3 };

// A dated notice; alerts are kept sorted by datum.
struct Alert {
  Facility* facility = nullptr;  // not owned; none for alerts without a facility
  Person* person = nullptr;      // not owned; none for alerts without a person
  Item* item = nullptr;          // not owned; the floor item of a worn-out alert
  int type = alertWornOut;
  int status = alertNew;
  int severity = severityInformation;
  int skill = 0;  // skill id of a research alert
  double datum = 0;
  std::string title;  // for person alerts the person's name
  std::string text;
};

// A news entry: shown from datum on; unread until the phone shows it.
struct NewsItem {
  NewsItem() = default;
  NewsItem(double datum, const std::string& title) : datum(datum), title(title) {}

  double datum = 0;
  std::string title;
  std::string text;
  std::string atlas;
  std::string image;
  bool read = false;
};
