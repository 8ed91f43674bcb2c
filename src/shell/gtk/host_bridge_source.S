// The bridge script, as the file host-bridge.js holds it, in the program's read-only data.
    .section .rodata.zahlenhain_host_bridge,"a",@progbits
    .global zahlenhain_host_bridge_source
    .global zahlenhain_host_bridge_source_end
zahlenhain_host_bridge_source:
    .incbin HOST_BRIDGE_SCRIPT
zahlenhain_host_bridge_source_end:
    .section .note.GNU-stack,"",@progbits
