#include "platform/UnusedCode.h"

#include <cstdint>
#include <span>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tricklet {
namespace {

/// Whether the loader relocated some of the object's code in place, which made those pages its own.
bool CodeWasWritten(const dl_phdr_info& object) {
    for (const ElfW(Phdr) & segment : std::span(object.dlpi_phdr, object.dlpi_phnum)) {
        if (segment.p_type != PT_DYNAMIC) continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers.
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL) return true;
            if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)) return true;
        }
    }
    return false;
}

}  // namespace

void LetUnusedCodeGo() {
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            // The program has no name; the kernel's own objects, such as the vDSO, have no path.
            const bool fromFile = !object->dlpi_name || !*object->dlpi_name || *object->dlpi_name == '/';
            if (!fromFile || CodeWasWritten(*object)) return 0;
            const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            for (const ElfW(Phdr) & segment : std::span(object->dlpi_phdr, object->dlpi_phnum)) {
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
                // Whole pages only, so that nothing of a neighbouring segment goes.
                const std::uintptr_t start = object->dlpi_addr + segment.p_vaddr;
                const std::uintptr_t first = (start + page - 1) & ~(page - 1);
                const std::uintptr_t end = (start + segment.p_filesz) & ~(page - 1);
                if (end <= first) continue;
                // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers.
                madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
            }
            return 0;
        },
        nullptr);
}

}  // namespace tricklet
