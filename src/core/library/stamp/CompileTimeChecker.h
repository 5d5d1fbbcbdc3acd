#pragma once

#include <filesystem>
#include <string>

/// Stamps the source tree in the working directory with the present time, by writing CurrentCompileTime's header anew.
class CompileTimeChecker {
public:
    static constexpr const char* ClassName = "CurrentCompileTime";
    static constexpr const char* TargetCodeFile = "src/core/library/stamp/CurrentCompileTime.h";

    CompileTimeChecker();
    static std::filesystem::path CreateNewBuildVersionClassFile(const std::string& time);
    static std::string GenerateCode(const std::string& time);
};
