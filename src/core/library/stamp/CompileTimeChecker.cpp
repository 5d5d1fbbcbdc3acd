/*
 * Rewrites a generated header so that its constant holds the time at which a checker was
 * constructed. The constructor compares that time with the stamp compiled into the running
 * program, so a new stamp shows only after a rebuild.
 */
#include "core/library/stamp/CompileTimeChecker.h"

#include "core/library/stamp/CurrentCompileTime.h"
#include "platform/base/Log.h"
#include "platform/device/DateTime.h"
#include "platform/storage/Files.h"

CompileTimeChecker::CompileTimeChecker() {
    const std::string now = DateTime::Now().ToString();
    if (now != CurrentCompileTime::Time) CreateNewBuildVersionClassFile(now);
}

std::filesystem::path CompileTimeChecker::CreateNewBuildVersionClassFile(const std::string& time) {
    // Made absolute because the target is relative to the working directory, not to the data
    // folder.
    if (!Files::Write(std::filesystem::absolute(TargetCodeFile), GenerateCode(time) + '\n')) {
        Log::Error(" threw:\n{} could not be written", TargetCodeFile);
    }
    return TargetCodeFile;
}

std::string CompileTimeChecker::GenerateCode(const std::string& time) {
    // Doubled braces are literal ones to fmt; the single pairs take the class name and the time.
    return fmt::format(
        "// -------------------\n"
        "// AUTO GENERATED FILE\n"
        "// -------------------\n"
        "#pragma once\n\n"
        "struct {} {{\n"
        "    static constexpr const char* Time = \"{}\";\n"
        "}};",
        ClassName, time);
}
