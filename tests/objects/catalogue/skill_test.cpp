// Skill and technology vocabulary: identifiers, names, learning times, prerequisites and technology dates.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "objects/catalogue/Skill.h"

namespace {

// "YYYY-MM-DD HH:MM" as game time (tests run with TZ pinned to UTC).
double dateTime(const std::string& text) {
  std::tm t{};
  // Reads year, month, day, hour and minute as integers. A string with fewer fields leaves the
  // rest at zero.
  std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min);
  t.tm_year -= 1900;
  // struct tm counts years from 1900 and months from 0. "2014-06-18" therefore becomes tm_year 114
  // and tm_mon 5.
  t.tm_mon -= 1;
  // timegm reads the fields as UTC, so the result does not depend on the local time zone.
  return static_cast<double>(timegm(&t));
}

// One expected row per known id. The table's durations follow tiers: basic 144000 seconds,
// advanced 12 times that (1728000), expert 10 times more (17280000).
struct SkillCase {
  int id;
  const char* identifier;
  double seconds;
  const char* date;  // "-" = none
};

// The learning times and release dates the vocabulary must give, row by row.
const SkillCase kCases[] = {
    {11, "skillScoutingBasic", 144000, "-"},
    {12, "skillScoutingAdvanced", 1728000, "-"},
    {13, "skillScoutingExpert", 17280000, "-"},
    {14, "skillManagementB", 144000, "-"},
    {15, "skillManagementAdv", 1728000, "-"},
    {16, "skillManagementExp", 17280000, "-"},
    {17, "skillWindowsUser", 144000, "-"},
    {18, "skillWindowsUserAdvanced", 1728000, "-"},
    {19, "skillWindowsUserExpert", 17280000, "-"},
    {20, "skillLinuxUser", 144000, "-"},
    {21, "skillLinuxUserAdvanced", 1728000, "-"},
    {22, "skillLinuxUserExpert", 17280000, "-"},
    {23, "skillHardwareBasic", 144000, "-"},
    {24, "skillHardwareAdvanced", 1728000, "-"},
    {25, "skillHardwareExpert", 17280000, "-"},
    {26, "skillOverclockBasic", 144000, "-"},
    {27, "skillOverclockAdvanced", 1728000, "-"},
    {28, "skillOverclockExpert", 17280000, "-"},
    {29, "skillConstructionBasic", 144000, "-"},
    {30, "skillConstructionAdvanced", 1728000, "-"},
    {31, "skillConstructionExpert", 17280000, "-"},
    {32, "skillProgrammingBasic", 144000, "-"},
    {33, "skillProgrammingAdvanced", 1728000, "-"},
    {34, "skillProgrammingExpert", 17280000, "-"},
    {35, "skillProgrammingFPGA", 17280000, "-"},
    {36, "skillOverclockingFPGA", 17280000, "-"},
    {37, "skillMarketingBasic", 144000, "-"},
    {38, "skillMarketingAdv", 1728000, "-"},
    {39, "skillMarketingExpert", 17280000, "-"},
    {101, "skillPhyBasic", 144000, "-"},
    {102, "skillPhyAdvanced", 1728000, "-"},
    {103, "skillPhyExpert", 17280000, "-"},
    {104, "skillChemBasic", 144000, "-"},
    {105, "skillChemAdvanced", 1728000, "-"},
    {106, "skillChemExpert", 17280000, "-"},
    {107, "skillBiologyBasic", 144000, "-"},
    {108, "skillBiologyAdvanced", 1728000, "-"},
    {109, "skillBiologyExpert", 17280000, "-"},
    {110, "skillTestSubject", 144000, "-"},
    {111, "skillAuditor", 144000, "-"},
    {151, "techFanRGB", 1209600, "2011-10-10 06:53"},
    {152, "techProgrammableFanRGB", 1209600, "2014-05-12 11:23"},
    {153, "techGPUmining", 4032000, "2010-10-21 07:37"},
    {154, "techFPGAmining", 8064000, "2011-05-08 11:52"},
    {155, "techASICmining", 40320000, "2014-06-18 09:41"},
    {156, "techPreinstallLinux", 1209600, "2018-12-12 12:12"},
    {157, "techPreinstallWinOS", 1209600, "2018-11-11 11:11"},
    {201, "techSuperliminalParticles", 302400000, "-"},
    {202, "techTachyonicField", 302400000, "-"},
    {203, "techTachyonAntiphone", 302400000, "-"},
    {204, "techSubstanceAnalysis", 302400000, "-"},
    {205, "techAntidrug", 302400000, "-"},
    {206, "techQuantumLogic", 201600000, "-"},
    {207, "techQuantumCPU", 100800000, "-"},
    {208, "techQuantumGPU", 60480000, "-"},
    {209, "techQuantumAI", 302400000, "-"},
    {210, "techSolarBasic", 1209600, "2019-04-04 09:41"},
    {211, "techSolarAdvanced", 12096000, "2026-05-16 09:42"},
    {212, "techSolarExpert", 120960000, "2031-09-21 09:43"},
    {213, "techAgingDrug", 302400000, "-"},
    {214, "techHumanTesting", 302400000, "-"},
    {215, "techCustomCoin", 141120000, "-"},
    {216, "techHackWebsite", 1209600, "-"},
    {217, "techHackDatabase", 2419200, "-"},
    {218, "techHackBlockchain", 3225600, "-"},
    {219, "techAudit", 201600000, "-"},
    {220, "techWebsiteBasic", 4032000, "-"},
    {221, "techMobileApp", 20160000, "-"},
    {222, "techWebsiteScalable", 161280000, "-"},
    {223, "techSupport", 1008000000, "-"},
    {224, "techVirusSamples", 64512000, "-"},
    {225, "techVirusAnalysis", 72576000, "-"},
    {226, "techVirusVaccine", 120960000, "-"},
};

}  // namespace

TEST(Skill, EveryRowGivesItsIdentifierLearningTimeAndDate) {
  for (const SkillCase& c : kCases) {
    SCOPED_TRACE(c.identifier);
    EXPECT_EQ(str2skill(c.identifier), c.id);
    EXPECT_DOUBLE_EQ(getLearningDuration(c.id), c.seconds);
    // Rows marked "-" must report date 0. Dated rows are compared exactly after conversion through
    // dateTime.
    EXPECT_DOUBLE_EQ(getTechnologyDate(c.id), std::string(c.date) == "-" ? 0.0 : dateTime(c.date));
    EXPECT_NE(getSkillName(c.id), "ERROR: Unknown skill name");
    EXPECT_NE(getSkillDescription(c.id), "ERROR: Unknown skill name");
    // Every listed id has a real name and description and a tier above 0, unlike the sentinel ids
    // in SentinelsAndGapsHaveTheirOwnTexts.
    EXPECT_GT(getSkillTier(c.id), 0);
  }
}

TEST(Skill, IdentifiersMatchExactly) {
  EXPECT_EQ(str2skill("skillManagementB"), 14);
  // Any near miss, wrong case, empty string or "techEND" gives 227, the id just after the last
  // technology.
  EXPECT_EQ(str2skill("skillManagementBx"), 227);
  EXPECT_EQ(str2skill("skillmanagementb"), 227);
  EXPECT_EQ(str2skill(""), 227);
  EXPECT_EQ(str2skill("techEND"), 227);
  EXPECT_EQ(str2skill("skillNone"), 0);
  // "techScenario" maps to 200, one of the sentinel ids below.
  EXPECT_EQ(str2skill("techScenario"), 200);
}

TEST(Skill, SentinelsAndGapsHaveTheirOwnTexts) {
  // These ids sit at the edges of each numbered range: 10 before 11, 40 after 39, 150 before 151,
  // 158 after 157, 227 after 226. They read as "None", with tier 0 and no learning time.
  for (int id : {0, 10, 40, 100, 112, 150, 158, 200, 227}) {
    EXPECT_EQ(getSkillName(id), "None") << id;
    EXPECT_EQ(getSkillDescription(id), "[No description]") << id;
    EXPECT_EQ(getSkillTier(id), 0) << id;
    EXPECT_EQ(getLearningDuration(id), 0) << id;
  }
  // Ids beyond those edges, such as 9, 41, 228 and -1, get the error text instead.
  for (int id : {-1, 1, 9, 41, 99, 113, 149, 159, 199, 228}) {
    EXPECT_EQ(getSkillName(id), "ERROR: Unknown skill name") << id;
    EXPECT_EQ(getSkillDescription(id), "ERROR: Unknown skill name") << id;
  }
  EXPECT_EQ(getSkillName(14), "Basic Management");
  EXPECT_EQ(getSkillName(220), "Website");
}

TEST(Skill, PrerequisitesAppendInListedOrder) {
  std::vector<int> list{99};
  // Prerequisites are appended after what the list already holds, so the 99 stays first.
  getSkillPrerequisites(19, list);
  EXPECT_EQ(list, (std::vector<int>{99, 18, 23}));
  list.clear();
  getSkillPrerequisites(222, list);
  EXPECT_EQ(list, (std::vector<int>{34, 22, 220}));
  list.clear();
  getSkillPrerequisites(223, list);
  // Id 223 has no prerequisites, and an id outside every range such as 500 adds nothing.
  getSkillPrerequisites(500, list);
  EXPECT_TRUE(list.empty());
}

TEST(Skill, RequiredTextNamesTechnologyOrSkill) {
  // Technology ids get the "technology" wording and skill ids the "skill" wording. The sentinel
  // 150 falls on the skill side and names "None".
  EXPECT_EQ(getRequiredSkillErrorText(151), "Required technology: RGB LED lights");
  EXPECT_EQ(getRequiredSkillErrorText(226), "Required technology: Universal Virus Vaccine");
  EXPECT_EQ(getRequiredSkillErrorText(111), "Required skill: Government auditor");
  EXPECT_EQ(getRequiredSkillErrorText(150), "Required skill: None");
}
