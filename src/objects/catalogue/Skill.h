// The skill and technology vocabulary: ids, identifiers, names, tiers, prerequisites and fixed dates.
#pragma once

#include <string>
#include <vector>

// What a person can learn (ids below 151) and what the company can research (151 to 226). Sentinels
// bound the groups; they have identifiers but no name, tier or description.
enum Skill : int {
  skillNone = 0,
  skillAutomatic = 10,
  skillScoutingBasic = 11,
  skillScoutingAdvanced = 12,
  skillScoutingExpert = 13,
  skillManagementB = 14,
  skillManagementAdv = 15,
  skillManagementExp = 16,
  skillWindowsUser = 17,
  skillWindowsUserAdvanced = 18,
  skillWindowsUserExpert = 19,
  skillLinuxUser = 20,
  skillLinuxUserAdvanced = 21,
  skillLinuxUserExpert = 22,
  skillHardwareBasic = 23,
  skillHardwareAdvanced = 24,
  skillHardwareExpert = 25,
  skillOverclockBasic = 26,
  skillOverclockAdvanced = 27,
  skillOverclockExpert = 28,
  skillConstructionBasic = 29,
  skillConstructionAdvanced = 30,
  skillConstructionExpert = 31,
  skillProgrammingBasic = 32,
  skillProgrammingAdvanced = 33,
  skillProgrammingExpert = 34,
  skillProgrammingFPGA = 35,
  skillOverclockingFPGA = 36,
  skillMarketingBasic = 37,
  skillMarketingAdv = 38,
  skillMarketingExpert = 39,
  skillCommonEnd = 40,
  skillScenario = 100,
  skillPhyBasic = 101,
  skillPhyAdvanced = 102,
  skillPhyExpert = 103,
  skillChemBasic = 104,
  skillChemAdvanced = 105,
  skillChemExpert = 106,
  skillBiologyBasic = 107,
  skillBiologyAdvanced = 108,
  skillBiologyExpert = 109,
  skillTestSubject = 110,
  skillAuditor = 111,
  skillSkillsEnd = 112,
  techSTART = 150,
  techFanRGB = 151,
  techProgrammableFanRGB = 152,
  techGPUmining = 153,
  techFPGAmining = 154,
  techASICmining = 155,
  techPreinstallLinux = 156,
  techPreinstallWinOS = 157,
  techCommonEND = 158,
  techScenario = 200,
  techSuperliminalParticles = 201,
  techTachyonicField = 202,
  techTachyonAntiphone = 203,
  techSubstanceAnalysis = 204,
  techAntidrug = 205,
  techQuantumLogic = 206,
  techQuantumCPU = 207,
  techQuantumGPU = 208,
  techQuantumAI = 209,
  techSolarBasic = 210,
  techSolarAdvanced = 211,
  techSolarExpert = 212,
  techAgingDrug = 213,
  techHumanTesting = 214,
  techCustomCoin = 215,
  techHackWebsite = 216,
  techHackDatabase = 217,
  techHackBlockchain = 218,
  techAudit = 219,
  techWebsiteBasic = 220,
  techMobileApp = 221,
  techWebsiteScalable = 222,
  techSupport = 223,
  techVirusSamples = 224,
  techVirusAnalysis = 225,
  techVirusVaccine = 226,
  techEND = 227,
};

// Exact, case-sensitive identifier; any other text gives techEND (227).
int str2skill(const std::string& text);
std::string getSkillName(int id);
std::string getSkillDescription(int id);
int getSkillTier(int id);
// Seconds of learning or research, from the tier.
double getLearningDuration(int id);
// Appends the prerequisites in their listed order; the list is not cleared.
void getSkillPrerequisites(int id, std::vector<int>& out);
// Game time of the technology's fixed release date (local time); 0 when it has none.
double getTechnologyDate(int id);
std::string getRequiredSkillErrorText(int id);
