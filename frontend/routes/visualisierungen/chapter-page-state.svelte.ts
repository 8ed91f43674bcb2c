import type { ChapterId, TopicId } from '$lib/content/types';

/** The extra panel under a tool row: the exercises or the note. */
export type PanelKind = 'ex' | 'note';

/**
 * What a chapter page remembers while it lives, also across a change of chapter: the open
 * panel per id, the reset counter per topic and the script page on view.
 */
export class ChapterPageState {
  panels = $state<Record<string, PanelKind | null>>({});
  resets = $state<Record<TopicId, number>>({});
  scriptPage = $state<number | null>(null);
  scriptCaption = $state('');

  /** One click closes the id's panel of that kind or switches the id's panel to it. */
  toggle(id: TopicId | ChapterId, kind: PanelKind): void {
    this.panels[id] = this.panels[id] === kind ? null : kind;
  }

  /** Remounts the topic's widget in its initial state. */
  reset(topic: TopicId): void {
    this.resets[topic] = (this.resets[topic] ?? 0) + 1;
  }

  showScript(page: number, caption: string): void {
    this.scriptCaption = caption;
    this.scriptPage = page;
  }
}
