// The steps of the first-run setup and how the wizard moves between them: the notice that must
// be acknowledged, the mode that is applied before the wizard moves on, the documents whose
// import moves it on by itself, and what Escape may end.
import type { DocumentId } from '$lib/documents/document-descriptors';

export interface SetupStep {
  label: string;
  /** the document a document step imports */
  document?: DocumentId;
}

export const setupSteps: readonly SetupStep[] = [
  { label: 'Hinweis' },
  { label: 'Willkommen' },
  { label: 'Speichern' },
  { label: 'Skript', document: 'skript' },
  { label: 'Übungsblatt', document: 'et' },
  { label: 'Fertig' },
];

export const LAST_STEP = setupSteps.length - 1;
/** The step of the mode choice, which applies the mode before it moves on. */
export const MODE_STEP = 2;
/** After an import, a moment to read the card's "Passt." before the next step. */
export const ADVANCE_MS = 900;

/** What the mode step asks before it moves on: true when the chosen mode is in force. */
export interface ModeApplier {
  apply(): Promise<boolean>;
}

export class SetupWizardState {
  step = $state(0);
  acknowledged = $state(false);
  applying = $state(false);

  #advance: ReturnType<typeof setTimeout> | undefined;

  /** Every opening starts over at the notice. */
  restart(): void {
    this.dispose();
    this.step = 0;
    this.acknowledged = false;
    this.applying = false;
  }

  next(): void {
    this.step = Math.min(this.step + 1, LAST_STEP);
  }

  back(): void {
    this.step = Math.max(this.step - 1, 0);
  }

  /** A document was imported on its step: moves on after a moment, if still on that step. */
  imported(): void {
    const step = this.step;
    clearTimeout(this.#advance);
    this.#advance = setTimeout(() => {
      if (this.step === step) this.next();
    }, ADVANCE_MS);
  }

  /** Applies the mode (nothing to apply without a chooser) and moves on only when it is in force. */
  async applyMode(chooser: ModeApplier | undefined): Promise<void> {
    if (this.applying) return;
    this.applying = true;
    try {
      if (chooser ? await chooser.apply() : true) this.next();
    } finally {
      this.applying = false;
    }
  }

  /** Escape ends the setup for good, except on the notice before it was acknowledged. */
  get escapeFinishes(): boolean {
    return this.step !== 0 || this.acknowledged;
  }

  /** No timer outlives the wizard's showing. */
  dispose(): void {
    clearTimeout(this.#advance);
    this.#advance = undefined;
  }
}
