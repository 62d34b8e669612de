/*
 * Checks the thread-safe singleton base in three ways: at run time with racing threads, through
 * static assertions on the managers, and by running the real compiler on tiny programs that must
 * or must not build. The managers keep their constructor private and befriend the base, which is
 * the form the base insists on. Instances are shared by the whole process, so what one call does
 * to a manager is seen by later users of the same type.
 */
#include "app/Singleton.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/TempDir.h"

namespace Orvane {
namespace {

class CountedManager : public Singleton<CountedManager> {
public:
    // Counts constructor calls across all instances, whereas created belongs to one instance. Both
    // are atomic because several threads may reach the first use together.
    static inline std::atomic<int> constructed{0};
    std::atomic<int> created{0};

    void OnSingletonCreate() override { ++created; }

private:
    friend class Singleton<CountedManager>;
    CountedManager() {
        ++constructed;
        // Give the other threads time to pile up on the first use.
        std::this_thread::yield();
    }
};

// Reaches its own instance while being set up, as a manager calling a
// helper that uses Instance() would.
class SelfReachingManager : public Singleton<SelfReachingManager> {
public:
    SelfReachingManager* seenDuringCreate = nullptr;
    int inits = 0;

    // Instance() has to return the object while this hook is still running, so the base must make
    // it reachable before calling the hook.
    void OnSingletonCreate() override { seenDuringCreate = &Instance(); }
    void Init() override { ++inits; }

private:
    friend class Singleton<SelfReachingManager>;
    SelfReachingManager() = default;
};

class PlainManager : public Singleton<PlainManager> {
private:
    friend class Singleton<PlainManager>;
    PlainManager() = default;
};

TEST(SingletonTest, ConcurrentFirstUseMakesExactlyOneInstance) {
    constexpr int kThreads = 8;
    // Holds the threads until all eight have arrived, so that their first calls to Instance()
    // overlap as much as possible.
    std::latch start(kThreads);
    std::array<CountedManager*, kThreads> seen{};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // its own slot of seen, so the array needs no lock, and it is read only after the joins.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &CountedManager::Instance();
        });
    }
    for (auto& t : threads) t.join();

    for (CountedManager* instance : seen) EXPECT_EQ(instance, &CountedManager::Instance());
    EXPECT_EQ(CountedManager::constructed.load(), 1);
    EXPECT_EQ(CountedManager::Instance().created.load(), 1);
}

TEST(SingletonTest, OnSingletonCreateMayReachTheInstanceAndInitIsLeftToTheCaller) {
    SelfReachingManager& manager = SelfReachingManager::Instance();
    EXPECT_EQ(manager.seenDuringCreate, &manager);
    // Creation does not call Init. The zero holds as long as nothing has called it earlier on this
    // shared instance.
    EXPECT_EQ(manager.inits, 0);
    manager.Init();
    EXPECT_EQ(manager.inits, 1);
    PlainManager::Instance().Init();  // the default does nothing
}

TEST(SingletonTest, ManagersCannotBeMadeFromOutside) {
    // Evaluated outside the befriended base, where a private constructor counts as not
    // constructible.
    static_assert(!std::is_default_constructible_v<CountedManager>);
    static_assert(!std::is_copy_constructible_v<CountedManager>);
    static_assert(!std::is_default_constructible_v<PlainManager>);
}

// Compiles a small program against the real header and reports the
// compiler's exit status and output.
struct CompileResult {
    int status = 0;
    std::string output;
};

class SingletonCompileTest : public ::testing::Test {
protected:
    // The declaration must define a class called Manager, because the generated main calls
    // Manager::Instance().
    CompileResult Compile(const std::string& managerDeclaration) {
        const auto source = mDir.GetPath() / "manager.cpp";
        // The temporary stream closes at the end of this statement, so the source is fully written
        // before the compiler reads it.
        std::ofstream(source) << "#include \"app/Singleton.h\"\n"
                              << managerDeclaration << "\nint main() { Manager::Instance(); }\n";
        const char* compiler = std::getenv("CXX");
        // Only the syntax and types are checked, so no binary is left behind. Errors go to stderr
        // and are redirected to the same file, from which the output is read back.
        const std::string command = std::string(compiler != nullptr ? compiler : "c++") +
                                    " -std=c++20 -fsyntax-only -I" TESSARY_SOURCE_DIR "/src " + source.string() +
                                    " > " + (mDir.GetPath() / "out.txt").string() + " 2>&1";
        CompileResult result;
        result.status = std::system(command.c_str());
        std::ifstream in(mDir.GetPath() / "out.txt");
        result.output.assign(std::istreambuf_iterator<char>(in), {});
        return result;
    }

private:
    TestSupport::TempDir mDir{"singleton"};
};

TEST_F(SingletonCompileTest, PublicConstructorIsRejectedAndThePrivateFormCompiles) {
    const CompileResult privateForm = Compile(
        "class Manager : public Orvane::Singleton<Manager> {\n"
        "    friend class Orvane::Singleton<Manager>;\n"
        "    Manager() = default;\n"
        "};\n");
    // Must pass first: it proves that the compiler and include path work, so the failure below is
    // due to the public constructor.
    ASSERT_EQ(privateForm.status, 0) << privateForm.output;

    const CompileResult publicForm = Compile(
        "class Manager : public Orvane::Singleton<Manager> {\n"
        "public:\n"
        "    Manager() = default;\n"
        "};\n");
    EXPECT_NE(publicForm.status, 0);
    EXPECT_NE(publicForm.output.find("Non-Public Constructor() not found!"), std::string::npos) << publicForm.output;
}

}  // namespace
}  // namespace Orvane
