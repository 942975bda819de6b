#pragma once

class historyWgt;
class qc_historyWgt;
class ToolsWidget;

// The record exports of the Tools page and of the customer history, wired from above: neither page knows the
// export worker or its dialog. User-interface thread.

// Installs the Tools pages' record export: every page built from then on hands its exportrecord to the
// export worker's writeRecords (queued into the worker's thread, the worker looked up at the click, so a
// page built before the worker exports too), and the RecordExport hook runs the one ExportDialog of the
// Tools pages modally, its bar at 0, connected once to the worker (progress and end queued, Cancel direct
// to on_stopExport).
void installToolsRecordExportHook();

// Connects the history's exportRecord to the worker's onExportRecord (queued into the worker's thread). Call once
// per page, after the worker exists. The worker's saveExcel ends every records export, the Tools page's too, so
// the window relays it to the page's onExportExcel whether or not the page is built yet.
void connectHistoryRecordExport(historyWgt *page);

// The same for the verification history's exportRecord_qc and onExportRecord_qc.
void connectVerificationRecordExport(qc_historyWgt *page);

// Installs the customer exports' progress runner: an ExportDialog of its own for each export, connected to the
// worker before the request leaves, so not even the end of a short export can pass it by; its Cancel stops the
// export of the kind asked for.
void installHistoryExportProgress();
